// Quick ways to where a game begins, for the report, the tests and the benchmarks.
#pragma once

#include "scripts/Levels/CampaignShape.h"
#include "tools/drive/Driver.h"

namespace hearthmere {

inline constexpr int kCampaignLevels = campaign::kLevelCount;

/// Runs the start of the program until the main menu can be used.
void AwaitMainMenu(Driver& driver);
/// From the main menu into a campaign level, whether or not it is open yet, up to its first move.
void EnterLevel(Driver& driver, int number);
/// From the main menu into a sandbox map (0 to 23), up to its first move.
void EnterSandbox(Driver& driver, int map);

}  // namespace hearthmere
