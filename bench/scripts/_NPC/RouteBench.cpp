// The route finder across the played map after it has been covered with junctions, searched anew each time.
#include "bench/support/Cases.h"
#include "bench/support/PlayedMap.h"
#include "scripts/TileAndCard/Tile_script.h"
#include "scripts/_NPC/GlobalNavigationController_script.h"

namespace hearthmere {
namespace {

using Hub = Global_script;

/// Every tile inside the ring becomes a junction.
void LayJunctions() {
  for (int row = 1; row < Hub::BoardSizeY - 1; ++row) {
    for (int column = 1; column < Hub::BoardSizeX - 1; ++column) {
      Tile_script& tile = *Hub::Tiles[Hub::GetTileInt(column, row)];
      tile.SetGround(ground::kRoadJunction);
      tile.SetRotation(0);
      tile.DeterminEdgeInfo();
    }
  }
}

}  // namespace

void Route(benchmark::State& state) {
  PlayedMap();
  LayJunctions();
  GlobalNavigationController_script& routes = *Hub::GlobalNavigationController;
  const int from = Hub::GetTileInt(1, 1), to = Hub::GetTileInt(Hub::BoardSizeX - 2, Hub::BoardSizeY - 2);
  for (auto _ : state) {
    routes.forceNewSearch = true;
    benchmark::DoNotOptimize(routes.PathFromTo(from, to));
  }
  const int steps = routes.DistanceFromTo(from, to);
  if (steps != Hub::BoardSizeX + Hub::BoardSizeY - 6) state.SkipWithError("the route is not the shortest");
  state.counters["steps"] = steps;
}

}  // namespace hearthmere
