// The work of a turn on the played map: flocks, boats, fields and the four production passes.
#include "bench/support/Cases.h"
#include "bench/support/PlayedMap.h"
#include "scripts/Game_script.h"

namespace hearthmere {

void Turn(benchmark::State& state) {
  constexpr int kFramesBetweenTurns = 20;
  Driver& game = PlayedMap();
  Game_script& turns = *Global_script::GameScript;
  for (auto _ : state) {
    turns.NextTurn();
    turns.SettleTurn();
    state.PauseTiming();
    // The goods rise and the villagers go to work, as after every turn.
    game.Frames(kFramesBetweenTurns);
    state.ResumeTiming();
  }
}

}  // namespace hearthmere
