// The frame loop without drawing, and the start of the game's scene.
#include "bench/support/Cases.h"
#include "bench/support/PlayedMap.h"
#include "platform/scene/Engine.h"
#include "scripts/Game_script.h"
#include "tools/drive/Watchdog.h"

namespace hearthmere {

/// A turn every 20 seconds keeps the villagers carrying goods, as they do while a player plays.
void FrameLogic(benchmark::State& state) {
  constexpr int kFramesPerTurn = 600;
  Driver& game = PlayedMap();
  int frame = 0;
  for (auto _ : state) {
    if (++frame % kFramesPerTurn == 0) {
      state.PauseTiming();
      Global_script::GameScript->NextTurn();
      Global_script::GameScript->SettleTurn();
      state.ResumeTiming();
    }
    game.Frames(1);
  }
}

/// From the frame that builds the scene until its main menu can be used, without the fades.
void SceneLoad(benchmark::State& state) {
  Driver& game = MainMenu();
  for (auto _ : state) {
    game.engine().nextScene = "Game";
    state.SetIterationTime(WorkOfFramesUntil(game, "the main menu", [&] { return AtMainMenu(game); }));
  }
}

}  // namespace hearthmere
