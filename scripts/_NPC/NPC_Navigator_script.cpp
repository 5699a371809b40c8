// Gathers way-points and walks them.
#include "scripts/_NPC/NPC_Navigator_script.h"

#include "scripts/Economy/Building_script.h"
#include "scripts/Game_script.h"
#include "scripts/Routines.h"
#include "scripts/TileAndCard/Tile_script.h"
#include "scripts/_NPC/NPC_Animator_script.h"
#include "scripts/_NPC/NPC_GroundLevel_script.h"
#include "scripts/_NPC/Professions.h"
#include "scripts/_NPC/Tasks.h"

namespace hearthmere {

// Turns requests for a walk into a list of way-points and moves the villager along it, a little in
// each frame. The requests read the villager's current tile and its place on that tile to pick the
// points, and Update then takes them from the front. When the last one is reached, a signal is
// pulsed for whoever waits. A road step only notes the tile and side it leads to; the villager's
// current tile is not changed here.
REGISTER_COMPONENT(NPC_Navigator_script);

namespace {

constexpr float kWalkingSpeed = 0.4f;
constexpr float kRoyalSpeed = 0.35f;
// Counted in frames, not in seconds, so the run-up is shorter at a higher frame rate.
constexpr int kStepsToFullSpeed = 10;
/// A walker passes in front of one who stands level with it.
constexpr float kWalkingLead = 0.01f;
/// A way-point counts as reached within this many steps' length.
constexpr float kReach = 1.1f;
constexpr float kClearOfRoof = 0.24f;

using TilePoint = Vec2 Tile_script::*;
// Both tables are indexed by side number, so their order must stay that of side::kNames.
constexpr std::array<TilePoint, kSideCount> kEdgePoints = {
    &Tile_script::NorthPointA, &Tile_script::EastPointA, &Tile_script::SouthPointA, &Tile_script::WestPointA};
constexpr std::array<TilePoint, kSideCount> kCornerPoints = {
    &Tile_script::CornerPointNorth, &Tile_script::CornerPointEast, &Tile_script::CornerPointSouth,
    &Tile_script::CornerPointWest};

Ref<Object> FindPath(const Tile_script& tile, const std::string& name) {
  return tile.BuildingScript ? tile.BuildingScript->Self().FindChild(name) : nullptr;
}

List<Vec2> PointsOf(const Object& path) {
  List<Vec2> points;
  for (const Object* point : path.Children()) points.push_back(point->XY());
  return points;
}

// Gives an iterator into the caller's list, the first one among equals, and the end for an empty
// list.
auto Nearest(List<Vec2>& points, Vec2 to) {
  return std::ranges::min_element(points, {}, [to](Vec2 point) { return glm::distance(point, to); });
}

}  // namespace

void NPC_Navigator_script::Start() { Worker = Self().Get<NPC_GroundLevel_script>(); }

void NPC_Navigator_script::Update() {
  // During autocompletion the way-points stay in the list and the walk waits.
  if (VectorPath.empty() || GameScript->autocompleting) return;
  Steps = std::min(Steps + 1, kStepsToFullSpeed);
  // This overwrites the place from which the walk began, so the way-points that depend on it must
  // be gathered before the first walking frame.
  Worker->StringPositionOnTile = place::kMoving;
  if (Worker->NPCAnimator->CurrentAnimation != animation::kCarrying) {
    Worker->NPCAnimator->StartAnimation(animation::kRunning, true);
  }

  // At 0.4, with a frame of 0.02 seconds and Steps at 5, the villager moves 0.004. The product is
  // already a float when it is divided, so the fraction is kept.
  const float step = MoveSpeed() * Time::Delta() * Steps / kStepsToFullSpeed;
  const Vec2 from = Self().LocalXY();
  const Vec2 target = VectorPath.front();
  const Vec2 to = MoveToward(from, target, step);
  Self().SetLocalPosition({to, NewYToZ(from, "Worker") - kWalkingLead});
  // With a step of 0.01, a point counts as reached nearer than 0.011. At most one point is dropped
  // in a frame, and none while the step is zero.
  if (glm::distance(to, target) >= kReach * step) return;
  VectorPath.RemoveAt(0);
  if (VectorPath.empty()) EndWalk(target);
}

void NPC_Navigator_script::EndWalk(Vec2 lastPoint) {
  // The exchange clears the flag, so it holds for one walk only. Without it the villager keeps its
  // animation and may stand slightly short of the point.
  if (std::exchange(stopAtEndOfPath, false)) {
    Worker->NPCAnimator->Stop();
    Self().SetLocalXY(lastPoint);
    // Comes after the position is set, because the depth is worked out from it; this also takes
    // back the walking lead.
    AdjustZ();
  }
  SendDestinationReachedSignal();
}

void NPC_Navigator_script::SendDestinationReachedSignal() {
  StartRoutine(routine::kSendDestinationReachedSignal, Pulse(&destinationReached));
}

// Cardinal must name one of the four sides, and a tile must lie there, since NextTile serves as an
// index at once. NextTile must also be set before RoyalHalt, which reads it.
void NPC_Navigator_script::MoveToNextTile(const std::string& Cardinal) {
  NextTile = NextTileInt(Cardinal);
  NextStringPosition = OppositeCardinal(Cardinal);
  const Vec2 exit = FirstPointOnNextTileGoing(Cardinal);
  const std::string& kind = Tiles[Worker->CurrentTile]->GroundString;
  if (kind == ground::kWell || kind == ground::kTWell) {
    GoRoundWell(exit);
  } else {
    // GoToBuilding later builds the name of its path from this side.
    if (Tiles[NextTile]->GroundString == ground::kBuildingLot) Worker->RelativeStringPosition = side::kSouth;
    CrossTile(Cardinal);
  }
  VectorPath.push_back(Worker->Is(profession::kKing) ? RoyalHalt(exit) : exit);
}

/// Where a road meets a house from above, the King would seem to stand on its roof; he keeps back.
Vec2 NPC_Navigator_script::RoyalHalt(Vec2 exit) const {
  const Tile_script& next = *Tiles[NextTile];
  // Above 0.5 means that the edge lies within 60 degrees of straight up from the middle of the
  // tile.
  const bool fromAbove = glm::dot(Normalized(exit - next.Self().XY()), GlobalVectorUp) > 0.5f;
  const bool atHouse = next.GroundString == ground::kBuildingLot;
  return fromAbove && atHouse ? exit + GlobalVectorUp * kClearOfRoof : exit;
}

void NPC_Navigator_script::CrossTile(const std::string& toward) {
  const std::string& where = Worker->StringPositionOnTile;
  // The path is drawn from the road to the house, so it is reversed to lead out.
  if (where == place::kInBuilding)
    return AddListAtBeginning(Worker->CurrentTile, "PathSouthToBuilding", true);
  if (where == place::kOnTour) return;
  const Tile_script& tile = *Tiles[Worker->CurrentTile];
  // Entered from the south and bound east, the walk takes the south corner, then the east corner,
  // and the caller adds the exit. A place that is no side, such as the idle point, skips the first
  // corner.
  if (const int entry = side::Named(where); entry >= 0) VectorPath.push_back(tile.*kCornerPoints[entry]);
  VectorPath.push_back(tile.*kCornerPoints.at(side::Named(toward)));
}

void NPC_Navigator_script::GoRoundWell(Vec2 exit) {
  List<Vec2> ring = RingAhead();
  // The + 1 takes in the point nearest the exit. If the ring's first point is the nearest, only
  // that one is added, since its copy at the end loses the tie.
  if (!ring.empty()) VectorPath.insert(VectorPath.end(), ring.begin(), Nearest(ring, exit) + 1);
}

List<Vec2> NPC_Navigator_script::RingAhead() const {
  const Ref<Object> circle = FindPath(*Tiles[Worker->CurrentTile], "CirclePath");
  if (!circle) return {};
  List<Vec2> ring = PointsOf(*circle);
  // With four points and the third nearest, the ring becomes 3, 4, 1, 2, 3. A circle needs at
  // least one point, as the front is read next.
  std::ranges::rotate(ring, Nearest(ring, Self().XY()));
  ring.push_back(ring.front());
  return ring;
}

void NPC_Navigator_script::MoveToIdlePoint() {
  AddListAtBeginning(Worker->HomeTile, "PathBuildingToIdlePoint", false);
}

void NPC_Navigator_script::GoToBuilding() {
  if (Worker->StringPositionOnTile == place::kIdlePoint) {
    AddListAtBeginning(Worker->CurrentTile, "PathBuildingToIdlePoint", true);
  } else if (!Worker->RelativeStringPosition.empty()) {
    // From "South2" as well: straight to the door would lead through a house that faces away.
    AddListAtBeginning(Worker->CurrentTile, "Path" + Worker->RelativeStringPosition + "ToBuilding", false);
  }
  // The door comes last in each case, as the paths above are put at the front.
  VectorPath.push_back(Tiles[Worker->CurrentTile]->SpawnPointA);
}

// A missing path is logged and leaves the way-points as they were. Putting a, b, c before x gives
// a, b, c, x, or c, b, a, x if reversed; of two calls, the later one is walked first.
void NPC_Navigator_script::AddListAtBeginning(int TileInt, const std::string& ListString, bool reversed) {
  const Ref<Object> path = FindPath(*Tiles[TileInt], ListString);
  if (!path) return Log("{} not found", ListString);
  List<Vec2> points = PointsOf(*path);
  if (reversed) std::ranges::reverse(points);
  VectorPath.insert(VectorPath.begin(), points.begin(), points.end());
}

void NPC_Navigator_script::DropLastPoint() {
  // A walk without way-points would never arrive.
  if (VectorPath.Count() > 1) VectorPath.pop_back();
}

// Depths within the board, so that a hidden board hides its villagers too.
void NPC_Navigator_script::AdjustZ() { Self().SetLocalZ(NewYToZ(Self().XY(), "Worker")); }

int NPC_Navigator_script::NextTileInt(const std::string& Cardinal) const {
  const int side = side::Named(Cardinal);
  return side < 0 ? -1 : Tiles[Worker->CurrentTile]->Neighbour(side)->MyInt;
}

Vec2 NPC_Navigator_script::FirstPointOnNextTileGoing(const std::string& GoingCardinal) const {
  const int side = side::Named(GoingCardinal);
  // Going east (1) ends at the neighbour's west edge (3), the one that both tiles share.
  return side < 0 ? Vec2(0) : *Tiles[NextTileInt(GoingCardinal)].*kEdgePoints[side::Opposite(side)];
}

float NPC_Navigator_script::MoveSpeed() const {
  return Worker->Is(profession::kKing) ? kRoyalSpeed : kWalkingSpeed;
}

}  // namespace hearthmere
