// The program's memory over many games in a row.
#include "bench/support/Cases.h"
#include "bench/support/Memory.h"
#include "bench/support/PlayedMap.h"
#include "platform/sdl/OffscreenHost.h"
#include "platform/sdl/Renderer.h"
#include "tools/drive/Player.h"
#include "tools/drive/Shortcuts.h"

namespace hearthmere {

/// Each game on the largest map lays its first cards and is left for the main menu. The first game fills
/// the caches, so growth is counted from the end of the second.
void Memory(benchmark::State& state) {
  constexpr int kGames = 20;
  constexpr int kTurns = 30;
  Driver& game = Launched();
  // As the program does at its start.
  game.host().renderer().LoadPages();
  double afterSecond = 0;
  for (auto _ : state) {
    for (int played = 1; played <= kGames; ++played) {
      LeaveForMainMenu(game);
      EnterSandbox(game, kMeasuredMap);
      PlayAimlessly(game, kTurns);
      game.Shot(DataFolder() / "memory.png");
      if (played == 2) afterSecond = ResidentMiB();
    }
    LeaveForMainMenu(game);
  }
  state.counters["growth_MiB"] = ResidentMiB() - afterSecond;
  state.counters["peak_MiB_above_window"] = PeakAboveEmptyWindow();
}

}  // namespace hearthmere
