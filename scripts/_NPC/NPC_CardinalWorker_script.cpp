// Chooses a field worker's next spot of work and lays the way there.
#include "scripts/_NPC/NPC_CardinalWorker_script.h"

#include "scripts/Economy/Building_script.h"
#include "scripts/Landscape/Tree_script.h"
#include "scripts/TileAndCard/TilePlus_script.h"
#include "scripts/TileAndCard/Tile_script.h"
#include "scripts/_NPC/NPC_GroundLevel_script.h"
#include "scripts/_NPC/NPC_Navigator_script.h"
#include "scripts/_NPC/Tasks.h"

namespace hearthmere {

// Decides where a field worker goes next and turns that into tasks for his to-do list.
// NextIdleAction goes by the home's kind, lets a search pick a neighbouring tile, and queues the
// walk and the work; when the work is done, the task calls NextIdleAction again. The searches
// share `WorkPointCardinal` and `WorkPoint`, which GoToWorkPoint later reads to lay the path.
// Sides are named as seen from the building, and Neighbour and CastingSide allow for the home's
// rotation.
REGISTER_COMPONENT(NPC_CardinalWorker_script);

namespace {

using namespace side;

/// How far below and to the right of a tree its worker stands.
constexpr float kBesideTree = 0.1f;
constexpr float kFieldReach = 0.4f;

/// The paths between the sides of a house, each from its first side to its second.
constexpr std::pair<std::string_view, std::string_view> kSidePaths[] = {
    {kNorth, kEast}, {kWest, kNorth},   {kWest, kEast},   {kSouth, kNorth}, {kSouth, kEast},
    {kSouth, kWest}, {kSouth2, kNorth}, {kSouth2, kEast}, {kSouth2, kWest}};

}  // namespace

void NPC_CardinalWorker_script::Start() { Worker = Self().Get<NPC_GroundLevel_script>(); }

void NPC_CardinalWorker_script::NextIdleAction() {
  if (!Worker) return Log("Worker is null");
  // Even when there is work, one draw in four sends him home.
  if (Worker->HomeRests() || Random::Between(0, 3) == 1) return GoHome();

  const building::Worked worked = Worker->Worked();
  if (Worker->Site() == building::Site::kOrchards) {
    TreeToWork = RandomTreeInOrchards();
    GoToTree();
    const bool apples = TreeToWork && TreeToWork->Status == Tree_script::kReserved;
    // Reserved means that the search has just booked an apple tree for him. At another tree he
    // spends two tasks of 3 s, and then kBeIdleInBuilding waits up to 7 s and chooses again, even
    // though he is outdoors.
    if (TreeToWork && !apples) Worker->Queue({task::kDoNothing, task::kDoNothing});
    Worker->Queue({apples ? task::kGatherApples : task::kBeIdleInBuilding});
  } else if (worked == building::Worked::kForests) {
    TreeToWork = RandomTree(Tree_script::kFullGrown);
    GoToTree();
    Worker->Queue({TreeToWork ? task::kShakeTree : task::kBeIdleInBuilding});
  } else if (worked == building::Worked::kMountains) {
    if (!FindMountain()) return GoHome();
    GoOut();
    Worker->Queue({task::kCutStone});
  } else if (worked == building::Worked::kFarmland) {
    WorkOrGoHome(FindFieldToHoe(), task::kHoe);
  } else if (worked == building::Worked::kWaters) {
    WorkOrGoHome(FindFishingSpot(), task::kDoFish);
  } else if (Worker->Site() == building::Site::kGoldShore) {
    WorkOrGoHome(FindPanningSpot(), task::kDoProspect);
  }
}

void NPC_CardinalWorker_script::WorkOrGoHome(bool found, const char* work) {
  if (!found) return GoHome();
  if (Indoors()) Worker->Queue({task::kExitBuilding});
  Worker->Queue({task::kGoToWorkpoint, work});
}

void NPC_CardinalWorker_script::GoToTree() {
  if (!TreeToWork) return;
  WorkPoint = TreeToWork->Self().XY() + (GlobalVectorRight - GlobalVectorUp) * kBesideTree;
  GoOut();
}

void NPC_CardinalWorker_script::GoOut() {
  if (Indoors()) return Worker->Queue({task::kExitBuilding, task::kGoToWorkpoint});
  // Outdoors the path is laid at once and the task only waits for its end; indoors it has to wait
  // until he has come out.
  GoToWorkPoint();
  Worker->Queue({task::kWaitForNavigator});
}

void NPC_CardinalWorker_script::GoHome() {
  if (!Indoors()) {
    Worker->Navigator->GoToBuilding();
    Worker->Queue({task::kWaitForNavigator, task::kEnterBuilding});
  }
  // Closes the circle: after its pause this task calls NextIdleAction again, so a search that
  // failed is tried anew.
  Worker->Queue({task::kBeIdleInBuilding});
}

void NPC_CardinalWorker_script::GoToWorkPoint() {
  // Must come before `RelativeStringPosition` changes, since it reads there the side he is
  // leaving. Were the new side stored first, both sides would be equal, no path would match, and
  // he would walk straight to the point. HoeSameTile counts on just that: the side stays the same,
  // so only the new point is added.
  AddPathToWorkSide();
  Worker->Navigator->VectorPath.push_back(WorkPoint);
  Worker->RelativeStringPosition = WorkPointCardinal;
}

void NPC_CardinalWorker_script::AddPathToWorkSide() {
  const auto take = [this](std::string_view from, std::string_view to, bool reversed) {
    Worker->Navigator->AddListAtBeginning(Worker->HomeTile, fmt::format("Path{}To{}", from, to), reversed);
  };
  if (WorkPointCardinal.empty()) return;
  // These paths are stored from the side to the building, so the way out runs backwards.
  if (Indoors()) return take(WorkPointCardinal, "Building", true);
  // The table holds each pair of sides once, so both directions are tested. Going from kNorth to
  // kWest matches {kWest, kNorth} by its second side and takes that path reversed.
  for (const auto& [from, to] : kSidePaths) {
    if (from == Worker->RelativeStringPosition && to == WorkPointCardinal) take(from, to, false);
    if (to == Worker->RelativeStringPosition && from == WorkPointCardinal) take(from, to, true);
  }
}

void NPC_CardinalWorker_script::HoeSameTile() {
  WorkPoint = RandomPointOnTile(OnTile(Self().XY()));
  Worker->Queue({task::kGoToWorkpoint, task::kHoe});
}

Ref<Tree_script> NPC_CardinalWorker_script::RandomTree(const std::string& Status) {
  return PickTree({ground::kForest, ground::kMeadow, ground::kAppleOrchard},
                  [&](const Tree_script& tree) { return tree.Status == Status; });
}

Ref<Tree_script> NPC_CardinalWorker_script::RandomTreeInOrchards() {
  const Ref<Tree_script> chosen =
      PickTree({ground::kForest, ground::kAppleOrchard},
               [](const Tree_script& tree) { return tree.Status != Tree_script::kReserved; });
  // Only a tree in the apple state is reserved. Others are returned as they are, and several
  // workers may choose the same one.
  if (chosen && chosen->Status == Tree_script::kAppleTree) chosen->Status = Tree_script::kReserved;
  return chosen;
}

// Draws among trees, not sides, so a side with more trees is chosen more often: three in the west
// and one in the north make west three times as likely. The road side is not searched. When
// nothing suits, the side is left empty and the result is null.
Ref<Tree_script> NPC_CardinalWorker_script::PickTree(Names grounds,
                                                     const std::function<bool(const Tree_script&)>& suits) {
  List<std::pair<const char*, Ref<Tree_script>>> candidates;
  for (const char* ownSide : {kWest, kNorth, kEast}) {
    const Tile_script& tile = Neighbour(ownSide);
    if (!Contains(grounds, tile.GroundString)) continue;
    for (const Ref<Tree_script>& tree : tile.TilePlusScript->Trees) {
      if (tree && suits(*tree)) candidates.emplace_back(ownSide, tree);
    }
  }
  WorkPointCardinal.clear();
  if (candidates.empty()) return nullptr;
  const auto& [ownSide, tree] = candidates[Random::Below(0, candidates.Count())];
  WorkPointCardinal = ownSide;
  return tree;
}

// Each suitable side counts once. On failure `WorkPointCardinal` keeps its old value, unlike in
// PickTree.
bool NPC_CardinalWorker_script::PickSide(Names sides, const std::function<bool(Tile_script&)>& suits) {
  List<const char*> candidates;
  for (const char* ownSide : sides) {
    if (suits(Neighbour(ownSide))) candidates.push_back(ownSide);
  }
  if (candidates.empty()) return false;
  WorkPointCardinal = candidates[Random::Below(0, candidates.Count())];
  return true;
}

bool NPC_CardinalWorker_script::FindMountain() {
  const auto mountain = [this](Tile_script& tile) {
    // Leaving out the tile under him makes him change mountains. With a single one beside the
    // home, he goes home after his work there.
    return tile.GroundString == ground::kMountain && !StandsOn(tile);
  };
  if (!PickSide({kWest, kNorth, kEast}, mountain)) return false;
  WorkPoint = EndOfPath(kSouth);
  return true;
}

bool NPC_CardinalWorker_script::FindFieldToHoe() {
  const auto growing = [this](Tile_script& tile) {
    return tile.GroundString.starts_with(ground::kField) && !IsRipe(tile) && !StandsOn(tile);
  };
  if (!PickSide({kWest, kEast, kNorth}, growing)) return false;
  WorkPoint = RandomPointOnTile(Neighbour(WorkPointCardinal).MyInt);
  return true;
}

bool NPC_CardinalWorker_script::FindFishingSpot() {
  // Has to be read before PickSide overwrites the side. The water he fished last is left out, so
  // with one water side he goes home between two catches; BeIdleInBuilding then clears the side
  // and opens that water again.
  const Tile_script* lastSpot = WorkPointCardinal.empty() ? nullptr : &Neighbour(WorkPointCardinal);
  const auto freshWater = [lastSpot](Tile_script& tile) { return tile.isWaterTile() && &tile != lastSpot; };
  workingOnBridge = false;
  if (!PickSide({kNorth, kEast, kSouth, kWest}, freshWater)) return false;
  workingOnBridge = WorkPointCardinal == kSouth;
  // PickSide has just set the side that EndOfPath reads. On the road side he stands at the
  // position of the water tile itself.
  WorkPoint = workingOnBridge ? Neighbour(kSouth).Self().XY() : EndOfPath(kSouth);
  WorkingCardinalInGameSpace = landscape ? RotateStringCardinal(CastingSide()) : CastingSide();
  return true;
}

std::string NPC_CardinalWorker_script::CastingSide() const {
  // Turns the building's own side into the map's by adding the home's rotation and wrapping round:
  // side 3 with rotation 2 gives 5, and with four sides that is 1.
  const int toWater = (Named(WorkPointCardinal) + Home().RotationInt) % kSideCount;
  if (!workingOnBridge) return kNames[toWater];
  // From a bridge he casts along the water, not along the road.
  const bool heads = Random::Between(0, 1) == 1;
  if (toWater == kNorthSide || toWater == kSouthSide) return heads ? kEast : kWest;
  return heads ? kSouth : kNorth;
}

bool NPC_CardinalWorker_script::FindPanningSpot() {
  if (!Home().BuildingScript->goldShoreFound) return false;
  if (!PickSide({kNorth, kEast, kSouth2, kWest}, &Tile_script::isWaterTile)) return false;
  // No path leads from kSouth2 to itself, so there the first point of its path to the building
  // serves instead.
  WorkPoint = WorkPointCardinal == kSouth2
                  ? Home().BuildingScript->Self().Child("PathSouth2ToBuilding").Child(0).XY()
                  : EndOfPath(kSouth2);
  return true;
}

// The children of a path object are its points in order, and the last is where it ends. The path
// must exist for the current `WorkPointCardinal` and have at least one point.
Vec2 NPC_CardinalWorker_script::EndOfPath(const std::string& from) const {
  const Object& path = Home().BuildingScript->Self().Child("Path" + from + "To" + WorkPointCardinal);
  return path.Children().back()->XY();
}

Tile_script& NPC_CardinalWorker_script::Home() const { return *Tiles[Worker->HomeTile]; }

Tile_script& NPC_CardinalWorker_script::Neighbour(std::string_view ownSide) const {
  // kSouth2 is a second name for the road side, with paths of its own but the same neighbouring
  // tile.
  return *Home().RotatedNeighbour(ownSide == kSouth2 ? kSouthSide : Named(ownSide));
}

bool NPC_CardinalWorker_script::Indoors() const { return Worker->StringPositionOnTile == place::kInBuilding; }

bool NPC_CardinalWorker_script::StandsOn(const Tile_script& tile) const {
  return OnTile(Self().XY()) == tile.MyInt;
}

bool NPC_CardinalWorker_script::IsRipe(const Tile_script& tile) {
  return tile.GroundString == "FieldWheat03" || tile.GroundString == "FieldPotato03";
}

Vec2 NPC_CardinalWorker_script::RandomPointOnTile(int Tile) {
  // For a tile at (3, 2) the point lies between 2.6 and 3.4 across and between 1.6 and 2.4 up.
  return Tiles[Tile]->Self().XY() +
         Vec2{Random::Float(-kFieldReach, kFieldReach), Random::Float(-kFieldReach, kFieldReach)};
}

std::string NPC_CardinalWorker_script::RotateStringCardinal(const std::string& StringCardinal) {
  const int from = Named(StringCardinal);
  // An unknown name gives "" instead of a wrong index, and the last side wraps round to the first.
  return from < 0 ? "" : kNames[(from + 1) % kSideCount];
}

}  // namespace hearthmere
