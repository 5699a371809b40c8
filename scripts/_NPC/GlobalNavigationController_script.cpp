// The route search and its cache.
#include "scripts/_NPC/GlobalNavigationController_script.h"

#include "scripts/TileAndCard/Tile_script.h"
#include "scripts/_NPC/Tasks.h"

namespace hearthmere {

REGISTER_COMPONENT(GlobalNavigationController_script);

namespace {

// Cannot be mistaken for a step count, as those start at 0 on the goal.
constexpr int kUnreached = -1;

using Sides = std::array<int, kSideCount>;

// Before the first step there is no heading, so this order settles ties between equally short
// routes.
constexpr Sides kFirstSteps = {kNorthSide, kSouthSide, kEastSide, kWestSide};

/// Straight on, right, left and back.
Sides StepsAfter(int heading) {
  // Sides are numbered clockwise: heading east (1) gives east, south (2), north (0) and west (3).
  return {heading, (heading + 1) % kSideCount, (heading + 3) % kSideCount, side::Opposite(heading)};
}

int Beside(int tile, int side) {
  const int row = Global_script::BoardSizeX;
  return tile + Sides{-row, 1, row, -1}[side];
}

/// A tile is entered by its own road alone, whatever the tile that is left shows on that side.
bool HasRoad(int tile, int side) { return Global_script::Tiles[tile]->Border(side) == edge::kRoad; }

/// The fewest steps from every tile to the goal that keep off the tile `avoided`.
List<int> StepsTo(int goal, int avoided) {
  // A breadth-first search that runs backward from the goal, so one pass yields the distance of
  // every tile that can get there. Passing -1 as `avoided` bars no tile.
  List<int> steps(Global_script::Tiles.size(), kUnreached);
  steps[goal] = 0;
  List<int> reached = {goal};
  // The list is also the queue and grows during the loop, hence the index and the fresh count on
  // each round.
  for (int i = 0; i < reached.Count(); ++i) {
    const int tile = reached[i];
    for (int side = 0; side < kSideCount; ++side) {
      const int before = Beside(tile, side);
      // The walk goes from `before` into `tile`, so it is the road of `tile` that has to be there.
      if (!HasRoad(tile, side) || before == avoided || steps[before] != kUnreached) continue;
      steps[before] = steps[tile] + 1;
      reached.push_back(before);
    }
  }
  return steps;
}

/// Takes, at every tile, the first turn that brings the goal a step nearer.
List<int> ShortestRoute(int start, int goal, int avoided) {
  const List<int> steps = StepsTo(goal, avoided);
  if (steps[start] == kUnreached) return {};
  List<int> route = {start};
  for (Sides turns = kFirstSteps; route.back() != goal;) {
    const int tile = route.back();
    // Always finds a side, because a reached tile got its number from a neighbour one step nearer.
    // The road is tested as well, since a tile beside this one may have the right number without
    // being open on this side.
    const int heading = *std::ranges::find_if(turns, [&](int side) {
      return steps[Beside(tile, side)] == steps[tile] - 1 &&
             HasRoad(Beside(tile, side), side::Opposite(side));
    });
    route.push_back(Beside(tile, heading));
    turns = StepsAfter(heading);
  }
  return route;
}

}  // namespace

void GlobalNavigationController_script::Configure(Fields& fields) {
  fields.Read("CastleTileIntList", CastleTileIntList);
  fields.Read("forceNewSearch", forceNewSearch);
}

std::optional<List<int>> GlobalNavigationController_script::PathFromTo(int From, int To,
                                                                       const std::string& Cardinal) {
  if (From == To) return std::nullopt;
  int index = ListIndex(From, To, Cardinal);
  // The wish for a new search is used up by this request even if nothing was remembered. Setting
  // the index to -1 sends the request on to MakePathReturnIndex.
  if (std::exchange(forceNewSearch, false) && index >= 0) RoadPathList.RemoveAt(std::exchange(index, -1));
  return ReturnPathList(index >= 0 ? index : MakePathReturnIndex(From, To, Cardinal));
}

int GlobalNavigationController_script::DistanceFromTo(int From, int To) {
  // An empty route has a count of 0 and so gives -1. Equal tiles are answered first, as PathFromTo
  // has no list for them.
  return From == To ? 0 : PathFromTo(From, To)->Count() - 1;
}

int GlobalNavigationController_script::NearestCastleFrom(int Tile) {
  // The castles are gathered once, on the first request, and kept from then on.
  if (CastleTileIntList == List<int>{0}) {
    CastleTileIntList.clear();
    for (const Ref<Tile_script>& tile : Tiles) {
      if (tile->castleCard) CastleTileIntList.push_back(tile->MyInt);
    }
  }
  Log("fetching closest Storehouse from {}", Tile);
  // Needs at least one castle in the list. The first one is also the answer when no road leads to
  // any.
  int nearest = CastleTileIntList.front();
  int fewestSteps = Tiles.Count();
  for (const int castle : CastleTileIntList) {
    const int steps = DistanceFromTo(Tile, castle);
    // Unreachable castles (-1) are passed over, and of equally near ones the earlier in the list
    // stays.
    if (steps < 0 || steps >= fewestSteps) continue;
    nearest = castle;
    fewestSteps = steps;
  }
  return nearest;
}

List<std::string> GlobalNavigationController_script::GetStringPath(const List<int>& IntPath) {
  List<std::string> words;
  // Yields one word fewer than there are tiles, and none for a route of a single tile or an empty
  // one.
  for (int i = 0; i + 1 < IntPath.Count(); ++i) {
    for (int side = 0; side < kSideCount; ++side) {
      if (Beside(IntPath[i], side) == IntPath[i + 1]) words.push_back(side::kNames[side]);
    }
  }
  return words;
}

void GlobalNavigationController_script::ClearAll() { RoadPathList.clear(); }

void GlobalNavigationController_script::CleanUpPathList() {
  // Routes that were not found are not solid either, so they are searched again once a road has
  // been added.
  std::erase_if(RoadPathList, [](const RoadPath& path) { return !path.isSolid; });
}

int GlobalNavigationController_script::ListIndex(int From, int To, const std::string& Cardinal) const {
  for (int i = 0; i < RoadPathList.Count(); ++i) {
    const RoadPath& path = RoadPathList[i];
    if (path.FromInt == From && path.ToInt == To && path.CardinalString == Cardinal) return i;
  }
  return -1;
}

int GlobalNavigationController_script::MakePathReturnIndex(int From, int To, const std::string& Cardinal) {
  RoadPath path{From, To, Cardinal};
  const int firstSide = side::Named(Cardinal);
  // With a side given, the search starts on the tile beside `From` and keeps off `From` itself, so
  // that the route cannot turn back through it. `From` is then put in front.
  path.Alternates =
      firstSide < 0 ? ShortestRoute(From, To, -1) : ShortestRoute(Beside(From, firstSide), To, From);
  if (firstSide >= 0) path.ThisPath = {From};
  path.ThisPath.Append(path.Alternates);
  path.isSolid = CheckPath(path);
  RoadPathList.push_back(std::move(path));
  return RoadPathList.Count() - 1;
}

List<int> GlobalNavigationController_script::ReturnPathList(int RoadPathListIndex) const {
  return RoadPathList[RoadPathListIndex].ThisPath;
}

bool GlobalNavigationController_script::CheckPath(const RoadPath& PathToCheck) {
  // A route bound to a first side is never solid, even when it is as short as can be.
  return PathToCheck.CardinalString.empty() &&
         PathToCheck.ThisPath.Count() == ShortestPathLengthPossible(PathToCheck.FromInt, PathToCheck.ToInt);
}

int GlobalNavigationController_script::ShortestPathLengthPossible(int From, int To) {
  const Vec2 apart = glm::abs(GetTileVector(From) - GetTileVector(To));
  // Steps run along rows and columns only, so tiles 3 columns and 2 rows apart need 5 steps, which
  // makes 6 tiles with the start.
  return static_cast<int>(apart.x + apart.y) + 1;
}

}  // namespace hearthmere
