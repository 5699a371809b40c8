// Keeps a building's picture and marks upright, and makes the named paths that lead round it.
#include "scripts/_NPC/Yard_script.h"

#include "scripts/TileAndCard/Placement.h"
#include "scripts/_NPC/Tasks.h"

namespace hearthmere {

REGISTER_COMPONENT(Yard_script);

namespace {

constexpr int kFront = kSouthSide;
constexpr std::array<Vec2, kSideCount> kOutward = {{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
constexpr Vec2 kDoorstep{0, -0.03f};
/// A villager higher up on the screen than this is behind the house.
constexpr float kFrontWall = -0.2f;

/// The paths between the sides on which a field worker works; the way back is the same path reversed.
constexpr std::pair<const char*, const char*> kSideToSide[] = {
    {side::kNorth, side::kEast}, {side::kWest, side::kNorth}, {side::kWest, side::kEast}};

std::string PathName(const char* from, const char* to) { return fmt::format("Path{}To{}", from, to); }

}  // namespace

void Yard_script::Configure(Fields& fields) {
  // The marker's name tag reads the sprite's name, so the picture has to come from the atlas.
  std::string picture;
  fields.Read("picture", picture);
  // Not through the hub, which is still empty when the templates are checked at launch.
  const List<const Sprite*>& atlas = Resources::LoadSprites("Sprites/Atlases/Atlas1-Buildings");
  Self().Child(0).Sprite().sprite = atlas[FindBuildingSpriteInt(picture)];
  fields.Read("walk", walk_);
  fields.Read("idleSpots", idleSpots_);
  fields.Read("workSpots", workSpots_);
  for (Object* child : Self().Children()) marks_.push_back({child, child->LocalXY()});
  if (!idleSpots_.empty() || !workSpots_.empty()) {
    threshold_ = Self().Child("SpawnPointA").LocalXY() + kDoorstep;
  }
}

void Yard_script::LayOut() {
  const int turn = std::lround((CurrentQuaternion - Self().Rotation()) / 90) & 3;
  if (std::exchange(turn_, turn) == turn) return;

  for (const Mark& mark : marks_) {
    mark.object->SetLocalXY(Rotated(mark.place, 90.0f * turn_));
    mark.object->SetLocalRotation(90.0f * turn_);
  }
  SortAmongVillagers();
  for (const Ref<Object>& path : std::exchange(paths_, {})) {
    path->SetParent(nullptr);
    path->Destroy();
  }
  if (threshold_) LayHomePaths();
  if (!workSpots_.empty()) LayWorkPaths();
}

void Yard_script::SortAmongVillagers() {
  Object& picture = Self().Child(0);
  const float before = picture.LocalPosition().z;
  const float after = NewYToZ(Self().XY() + GlobalVectorUp * kFrontWall, "Worker") - Self().LocalPosition().z;
  picture.SetLocalZ(after);
  // The mill's sails have a depth of their own.
  for (Object* piece : picture.Children()) piece->SetLocalZ(piece->LocalPosition().z + before - after);
}

void Yard_script::LayHomePaths() {
  AddPath("PathSouthToBuilding", WayToDoor(RoadGate()));
  if (idleSpots_.empty()) return;
  const int side = idleSpots_.Count() == 1 ? kFront : OnScreen(kSouthSide);
  const Vec2 spot = idleSpots_[idleSpots_.Count() == 1 ? 0 : side];
  List<Vec2> outing = WayToDoor(GateNear(side, spot));
  std::ranges::reverse(outing);
  outing.push_back(spot);
  AddPath("PathBuildingToIdlePoint", outing);
}

void Yard_script::LayWorkPaths() {
  const auto fromRoadSpot = [this](List<Vec2> way) {
    way.InsertAt(0, workSpots_[OnScreen(kSouthSide)]);
    return way;
  };
  AddPath("PathSouth2ToBuilding", fromRoadSpot(WayToDoor(WorkGate(kSouthSide))));
  for (const int side : {kNorthSide, kEastSide, kWestSide}) {
    const auto toSpot = [&](Gate from) {
      List<Vec2> way = Way(from, WorkGate(side));
      way.push_back(workSpots_[OnScreen(side)]);
      return way;
    };
    AddPath(PathName(side::kNames[side], "Building"), WayToDoor(WorkGate(side)));
    AddPath(PathName(side::kSouth, side::kNames[side]), toSpot(RoadGate()));
    AddPath(PathName(side::kSouth2, side::kNames[side]), fromRoadSpot(toSpot(WorkGate(kSouthSide))));
  }
  for (const auto& [from, to] : kSideToSide) {
    AddPath(PathName(from, to), Way(WorkGate(side::Named(from)), WorkGate(side::Named(to))));
  }
}

void Yard_script::AddPath(const std::string& name, const List<Vec2>& points) {
  Object& path = NewObject(name);
  path.SetParent(Self());
  path.SetLocalPosition(Vec3(0));
  path.SetLocalScale(1);
  path.SetLocalRotation(90.0f * turn_);
  for (const Vec2& place : points) {
    Object& point = NewObject("Point");
    point.SetParent(path);
    point.SetLocalPosition({place, 0});
  }
  paths_.push_back(path);
}

List<Vec2> Yard_script::Way(Gate from, Gate to) const {
  // Between opposite sides the way leads along the front, or past the left of the house.
  const int clockwise = (to.side - from.side + kSideCount) % kSideCount;
  const bool goesClockwise =
      clockwise == 1 || (clockwise == 2 && (from.side == kEastSide || from.side == kFront));
  List<Vec2> way = {from.point};
  for (int side = from.side; side != to.side;) {
    const int next = (side + (goesClockwise ? 1 : kSideCount - 1)) % kSideCount;
    way.push_back((kOutward[side] + kOutward[next]) * walk_);
    side = next;
  }
  way.push_back(to.point);
  return way;
}

List<Vec2> Yard_script::WayToDoor(Gate from) const {
  List<Vec2> way = Way(from, GateNear(kFront, *threshold_));
  way.push_back(*threshold_);
  return way;
}

Yard_script::Gate Yard_script::GateNear(int side, Vec2 spot) const {
  return {side, glm::clamp(spot + kOutward[side], -walk_, walk_)};
}

Yard_script::Gate Yard_script::RoadGate() const { return GateNear(OnScreen(kSouthSide), Vec2(0)); }

Yard_script::Gate Yard_script::WorkGate(int ownSide) const {
  return GateNear(OnScreen(ownSide), workSpots_[OnScreen(ownSide)]);
}

int Yard_script::OnScreen(int ownSide) const { return (ownSide + turn_) % kSideCount; }

}  // namespace hearthmere
