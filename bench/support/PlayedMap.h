// The game that the benchmarks measure: the largest sandbox map, played to its last turns.
#pragma once

#include "scripts/StoreKeys.h"
#include "tools/drive/Driver.h"

namespace hearthmere {

/// The largest map, seen whole.
inline constexpr int kMeasuredMap = 21;

/// The program, started and at its main menu or wherever the last case left it.
Driver& Launched();
/// The game in progress, with the board all but full and the villagers at work. It is played at the first
/// call, and continued from its save when a benchmark has left it.
Driver& PlayedMap();
/// Takes the played map from the store of another run, before this one launches.
void AdoptPlayedMap(const std::filesystem::path& store);
/// Ends the program, which must happen before the process does.
void QuitPlayedMap();
/// Leaves the game, saving it, for the main menu; a game that has ended, from its last menu.
void LeaveForMainMenu(Driver& game);
/// The same program at its main menu, with the played map saved.
Driver& MainMenu();
/// The name of the store's file in the data folder.
inline constexpr char kStoreFile[] = "hearthmere.db";
/// The slot in which the sandbox game is saved, and the keys that make it up, as a LIKE pattern.
inline constexpr auto& kSlot = key::kSandboxSlot;
inline constexpr char kSlotKeys[] = "%Sandbox%";

/// The game's data folder, which holds its store.
const std::filesystem::path& DataFolder();
/// Lays one more card and waits until its turn is over.
void PlayOneTurn(Driver& game);

/// Runs at least one frame and on until the condition holds, and tells how much longer they took, in seconds,
/// than as many plain frames would have: the work of whatever they carried out, without the fades it waited
/// for.
double WorkOfFramesUntil(Driver& game, std::string_view what, const std::function<bool()>& condition);

}  // namespace hearthmere
