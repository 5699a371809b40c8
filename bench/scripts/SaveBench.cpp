// Saving the played map into a store without its slot, and again after a turn, and taking it up from its
// file.
#include <chrono>

#include "bench/support/Cases.h"
#include "bench/support/PlayedMap.h"
#include "bench/support/StoreFile.h"
#include "platform/scene/Engine.h"
#include "scripts/Game_script.h"
#include "tools/drive/Player.h"
#include "tools/drive/TemporaryFolder.h"

namespace hearthmere {
namespace {

using Hub = Global_script;

bool Save() { return Hub::GameScript->SaveGame(kSlot); }

}  // namespace

/// The slot is taken out of the store, which keeps the settings and the progress of the player.
void SaveFirst(benchmark::State& state) {
  Driver& game = PlayedMap();
  Store& store = game.engine().store;
  Save();
  const std::vector<StoreRow> slot = StoreFile(DataFolder() / kStoreFile).Rows(kSlotKeys);
  for (auto _ : state) {
    state.PauseTiming();
    for (const StoreRow& row : slot) store.DeleteKey(row.key);
    store.Save();
    state.ResumeTiming();
    if (!Save()) state.SkipWithError("the save failed");
  }
  state.counters["rows"] = static_cast<double>(slot.size());
}

void SaveAgain(benchmark::State& state) {
  Driver& game = PlayedMap();
  for (auto _ : state) {
    state.PauseTiming();
    PlayOneTurn(game);
    state.ResumeTiming();
    if (!Save()) state.SkipWithError("the save failed");
  }
}

/// Reads a copy of the store from its file, as a new start does, and takes up the saved game.
void Load(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Driver& game = MainMenu();
  for (auto _ : state) {
    game.Tap("CreateMap_Button");
    const TemporaryFolder copy;
    copy_file(DataFolder() / kStoreFile, copy.Path() / kStoreFile);

    const Clock::time_point start = Clock::now();
    { const Store reread(copy.Path()); }
    Hub::GameScript->LoadGame(kSlot);
    const double opening = std::chrono::duration<double>(Clock::now() - start).count();
    const double rest =
        WorkOfFramesUntil(game, "the loaded map", [&] { return game.CanTap("TapToStart_Button"); });
    state.SetIterationTime(opening + rest);
    PlayAimlessly(game, 0);
    MainMenu();
  }
}

}  // namespace hearthmere
