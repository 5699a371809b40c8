// The route finder, held against a search that walks every path.
#include <random>

#include "scripts/_NPC/GlobalNavigationController_script.h"
#include "scripts/_NPC/Tasks.h"
#include "tests/support/VillageTest.h"

namespace hearthmere {
namespace {

using Hub = Global_script;
using testing::ElementsAre;
using testing::IsEmpty;

/// Walks every simple path, straight on before right before left, and keeps the first shortest.
struct ExhaustiveSearch {
  // Tries each way onwards from the tile and takes the tile off the path again on return, so path
  // ends as it began. A heading of -1 means that there is no direction yet.
  void Step(int tile, int heading) {
    // The order decides between routes of equal length, so it must match the route finder's.
    // Turning back is left out, as it would only revisit a tile.
    static const std::map<int, List<int>> kOrder = {{-1, {kNorthSide, kSouthSide, kEastSide, kWestSide}},
                                                    {kNorthSide, {kNorthSide, kEastSide, kWestSide}},
                                                    {kSouthSide, {kSouthSide, kWestSide, kEastSide}},
                                                    {kEastSide, {kEastSide, kSouthSide, kNorthSide}},
                                                    {kWestSide, {kWestSide, kNorthSide, kSouthSide}}};
    path.push_back(tile);
    if (tile != goal) {
      for (const int toward : kOrder.at(heading)) {
        Tile_script& next = *Hub::Tiles[tile]->Neighbour(toward);
        // Looks at the border of the tile being entered, and only an ordinary road lets the walk
        // in; a bonus road end blocks it.
        if (next.Border(side::Opposite(toward)) == edge::kRoad && !path.Contains(next.MyInt))
          Step(next.MyInt, toward);
      }
    } else if (best.empty() || path.size() < best.size()) {
      best = path;
    }
    path.pop_back();
  }

  int goal;
  List<int> path, best;
};

class RouteTest : public VillageTest {
 protected:
  RouteTest() { Found(); }
  static GlobalNavigationController_script& Routes() { return *Hub::GlobalNavigationController; }
};

TEST_F(RouteTest, FindsTheRouteThatWalkingEveryPathFinds) {
  // The fixed seed gives the same networks on every run, so a failure can be repeated.
  std::mt19937 random(7);
  const auto anyTile = [&]() -> Tile_script& { return At(2 + random() % 4, 2 + random() % 4); };
  int routesFound = 0;
  for (int network = 0; network < 200; ++network) {
    for (int i = 0; i < 16 * kSideCount; ++i) {
      // The index covers 16 tiles for each side in turn: 21 is side 1 of the tile at (3, 3).
      // Facing borders are drawn separately, so a step may be open in one direction only.
      At(2 + i % 4, 2 + i / 4 % 4).Border(i / 16) = random() % 4 ? edge::kRoad : edge::kRoadBonus;
    }
    for (int first = -1; first < kSideCount; ++first) {
      const Tile_script& from = anyTile();
      ExhaustiveSearch search{anyTile().MyInt};
      if (from.MyInt == search.goal) continue;
      // A prescribed first side is taken whatever its border. The start is put on the path
      // beforehand, so the walk cannot come back through it.
      if (first >= 0) search.path = {from.MyInt};
      search.Step(first < 0 ? from.MyInt : from.Neighbour(first)->MyInt, -1);
      routesFound += !search.best.empty();

      // The borders were written straight into the tiles, so a route remembered from an earlier
      // network could otherwise be returned.
      Routes().forceNewSearch = true;
      ASSERT_EQ(*Routes().PathFromTo(from.MyInt, search.goal, first < 0 ? "" : side::kNames[first]),
                search.best.empty() ? search.path : search.best)
          << "network " << network << ", first side " << first;
    }
  }
  // Makes sure that enough comparisons had a real route and did not merely agree that there was
  // none.
  EXPECT_GT(routesFound, 500);
}

TEST_F(RouteTest, CrossesABlockOfJunctionsTooLargeToWalkOut) {
  for (int i = 0; i < 15 * 15; ++i) Lay(i % 15 - 7, 1 + i / 15, ground::kRoadJunction);
  // Corner to corner is 14 steps east and 14 south. The number of paths between them is far too
  // large to try one by one.
  EXPECT_EQ(Routes().DistanceFromTo(At(-7, 1).MyInt, At(7, 15).MyInt), 28);
  // Going south, west, south would be just as short; walking straight on is preferred.
  EXPECT_THAT(Routes().GetStringPath(*Routes().PathFromTo(At(0, 0).MyInt, At(-1, 2).MyInt)),
              ElementsAre("South", "South", "West"));
}

TEST_F(RouteTest, ANewRoadDropsOnlyTheRoutesThatItMightShorten) {
  // The first five junctions form a detour around (3, 2), and (6, 2) stands apart.
  for (const auto& [x, y] : {std::pair{2, 2}, {2, 3}, {3, 3}, {4, 3}, {4, 2}, {6, 2}})
    Lay(x, y, ground::kRoadJunction);
  const int start = At(2, 2).MyInt;
  EXPECT_EQ(Routes().DistanceFromTo(start, At(3, 3).MyInt), 2);
  EXPECT_EQ(Routes().DistanceFromTo(start, At(4, 2).MyInt), 4);
  EXPECT_THAT(*Routes().PathFromTo(start, At(6, 2).MyInt), IsEmpty());
  // A route to the start itself is null, whereas an unreachable goal gives an empty list.
  EXPECT_FALSE(Routes().PathFromTo(start, start));

  // This shortcut cuts the way to (4, 2) from 4 steps to 2, and the bridge then connects (6, 2).
  // The route to (3, 3) already has the least possible 2 steps, so it alone may stay remembered.
  Lay(3, 2, ground::kRoadJunction);
  Lay(5, 2, ground::kBridge, 1);
  ASSERT_EQ(Routes().RoadPathList.Count(), 1);
  EXPECT_EQ(Routes().RoadPathList[0].ToInt, At(3, 3).MyInt);
  EXPECT_EQ(Routes().DistanceFromTo(start, At(4, 2).MyInt), 2);
  EXPECT_EQ(Routes().DistanceFromTo(start, At(6, 2).MyInt), 4);
}

}  // namespace
}  // namespace hearthmere
