// What the driver's "state" command answers.
#pragma once

#include <nlohmann/json.hpp>

#include "tools/drive/Driver.h"

namespace hearthmere {

/// What is on the screen and, in a game, all that its rules work on.
nlohmann::json DescribeState(const Driver& driver);
/// What a slot keeps of such a state. Held cards and level ground get a new rotation on loading.
nlohmann::json Lasting(nlohmann::json state);

}  // namespace hearthmere
