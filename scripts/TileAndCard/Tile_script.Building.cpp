// A tile's building, the villager who belongs to it, and the points that villagers walk by.
#include "scripts/TileAndCard/Tile_script.h"
#include "scripts/Board/Board_script.h"
#include "scripts/Economy/BibleMenu_script.h"
#include "scripts/Economy/Building_script.h"
#include "scripts/Game_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Landscape/Tree_script.h"
#include "scripts/NameTable.h"
#include "scripts/Routines.h"
#include "scripts/_NPC/GlobalNavigationController_script.h"
#include "scripts/_NPC/Professions.h"
#include "scripts/_NPC/Yard_script.h"

namespace hearthmere {
namespace {

/// The villager of a building, or of a well that came with its card.
std::string_view VillagerOf(std::string_view building) {
  // An empty result means that no villager belongs to the building, and SpawnWorkerNow then does
  // nothing.
  if (building == ground::kTWell) return profession::kWellWorker;
  const building::Record* record = building::Find(building);
  return record ? record->worker : std::string_view{};
}

constexpr int kCastleStorage = 50;
constexpr float kModelDepth = -0.1f;
constexpr float kTreeSpacing = 0.32f;
/// How far the A, B and C way-points lie from the centre.
constexpr float kReachA = 0.4f, kReachB = 0.15f, kReachC = 0.05f;

/// A building that is only a picture.
Template WithoutProduction(Template plan) {
  // The plan arrives by value, so removing the component here leaves the shared template whole for
  // real tiles.
  const ComponentType* production = ComponentType::Find("Building_script");
  std::erase_if(plan.components, [&](const Template::Piece& piece) { return piece.type == production; });
  return plan;
}

}  // namespace

// Builds the model, turns it, and on a board tile also brings the building to life. A card stops
// after the turning, and so does a tile with an empty name.
void Tile_script::SetBuilding(std::string setString) {
  BuildingString = std::move(setString);
  if (!BuildingString.empty()) SetBuildingChild(FindBuildingChildInt(BuildingString));
  if (isCard) Log("exiting set building method here");
  SetRotation(RotationInt);
  if (isCard || BuildingString.empty()) return;

  // Needs the model in place and turned, because the door and the yard are read from its actual
  // position.
  DetermineRotatedPoints();
  // A bonus tile gets its building but no villager from here.
  if (BonusString.empty()) SendForWorker();
  OpenBuilding();
}

void Tile_script::SendForWorker() {
  if (LoadPrefix.empty()) {
    StartRoutine(routine::kSpawnWorkerAfterSeconds, SpawnWorkerAfterSeconds());
  } else {
    StartRoutine(routine::kSpawnWorkerNextFrame, SpawnWorkerNextFrame());
  }
}

void Tile_script::OpenBuilding() {
  if (BuildingString == building::kChurch) {
    if (!GameScript->churchActive && LoadPrefix != Board_script::kMenuPrefix) BibleMenu->Activate();
  } else if (BuildingString == building::kWell || BuildingString == ground::kTWell) {
    // Villagers pass in front of the well and behind it.
    Object& well = BuildingScript->Self().Child(0);
    // The well gets its depth from its height on the board by the same rule as a worker, so that
    // the two sort against each other. A hidden board adds its own offset.
    well.SetZ(NewYToZ(well.XY(), "Worker") + (BoardScript->hidden ? depth::kHiddenMenu : 0));
  } else if (BuildingString == building::kCastle) {
    // The list is replaced rather than extended, so the castle laid last is the only one in it.
    GlobalNavigationController->CastleTileIntList = {MyInt};
    // The extra storage belongs to laying the castle in a campaign; loading a board does not grant
    // it.
    if (LoadPrefix.empty() && GameScript->InCampaign()) {
      InventoryAndStatistics->IncreaseStorage("All", kCastleStorage);
    }
  } else if (BuildingString == building::kChickenFarm) {
    GameScript->SpawnChicken(MyInt);
  }
}

void Tile_script::SetBuildingChild(int buildingInt) {
  const Template* plan = BuildingChilds[buildingInt];
  // A card shows a copy without the production component, so BuildingScript ends up empty on it
  // and the setup below is left to board tiles.
  const Template picture = isCard ? WithoutProduction(*plan) : Template();
  Object& model = Instantiate(isCard ? &picture : plan, Vec3(0), 0);
  model.SetName(plan->name);
  model.SetParent(Self().Child(kBuildingHolderChild));
  // Position and scale are local, so they are set only after the model has its parent.
  model.SetLocalPosition({0, 0, kModelDepth});
  model.SetLocalScale(1);
  BuildingScript = model.Get<Building_script>();

  if (!isCard) {
    BuildingScript->MyTile = this;
    BuildingScript->BuildingName = BuildingString;
    BuildingScript->SetBuildingType();
    GameScript->AllBuildings.push_back(BuildingScript);
  }
  if (plan->name == building::kCastle) {
    Log("Castle Building script reproting{}", BuildingString);
    // Set on cards and tiles alike; GetSpawnPointA later finds the castle tiles by this flag.
    castleCard = true;
  }
}

void Tile_script::SpawnWorkerNow() {
  const std::string_view villager = VillagerOf(BuildingString);
  if (villager.empty()) return;
  // A new building's villager appears at the nearest castle, with this tile passed as the last
  // argument. While loading, or for the castle itself, both tiles are this one.
  const bool walksFromCastle = LoadPrefix.empty() && BuildingString != building::kCastle;
  const int spawnTile = walksFromCastle ? GlobalNavigationController->NearestCastleFrom(MyInt) : MyInt;
  GameScript->SpawnWorker(std::string(villager), spawnTile, MyInt);
}

Routine Tile_script::SpawnWorkerAfterSeconds() {
  co_await Seconds(1);
  SpawnWorkerNow();
}

Routine Tile_script::SpawnWorkerNextFrame() {
  // Lets the remaining work of the current frame finish before the villager is created.
  co_await EndOfFrame();
  SpawnWorkerNow();
}

Vec3 Tile_script::GetSpawnPointA() {
  List<int>& castles = GlobalNavigationController->CastleTileIntList;
  // A list holding just tile 0 is treated as not yet filled and rebuilt from the castle flags. If
  // the castle really stands on tile 0, the rebuilt list is the same.
  if (castles.Count() == 1 && castles[0] == 0) {
    castles.clear();
    for (const Ref<Tile_script>& tile : Tiles) {
      if (tile->castleCard) castles.push_back(tile->MyInt);
    }
  }
  // Without a building the last known SpawnPointA is returned unchanged.
  if (BuildingScript) {
    SpawnPointA = BuildingScript->Self().Child("SpawnPointA").XY();
  } else {
    Log("no building script{}", castleCard ? Self().Child(kBuildingHolderChild).Name() : "");
  }
  return Vec3(SpawnPointA, 0);
}

void Tile_script::DetermineStaticPoints() {
  const Vec2 centre = Self().XY();
  // On a bend the corner points lie as far out as the B points, 0.15; elsewhere they share the C
  // points' 0.05.
  const float cornerReach = GroundString == ground::kRoadBend ? kReachB : kReachC;
  const auto lay = [&](Vec2 direction, Vec2& a, Vec2& b, Vec2& c, Vec2& corner) {
    // With the centre at (2, 3), the northern A point is (2, 3.4). The directions are fixed, so
    // turning the tile does not move these points.
    a = centre + direction * kReachA;
    b = centre + direction * kReachB;
    c = centre + direction * kReachC;
    corner = centre + direction * cornerReach;
  };
  lay({0, 1}, NorthPointA, NorthPointB, NorthPointC, CornerPointNorth);
  lay({1, 0}, EastPointA, EastPointB, EastPointC, CornerPointEast);
  lay({0, -1}, SouthPointA, SouthPointB, SouthPointC, CornerPointSouth);
  lay({-1, 0}, WestPointA, WestPointB, WestPointC, CornerPointWest);
}

void Tile_script::DetermineRotatedPoints() {
  if (isCard) return;
  if (BuildingScript) {
    // Every building model on a board tile needs a Yard_script, while the door is optional and
    // leaves SpawnPointA alone when absent.
    BuildingScript->Self().Get<Yard_script>()->LayOut();
    if (const Ref<Object> door = BuildingScript->Self().FindChild("SpawnPointA")) SpawnPointA = door->XY();
  }
  // TurnForest plants at these points, so they must be worked out before the trees. Cards return
  // above and keep plain offsets instead.
  for (int k = 0; k < kTreeCount; ++k) TreePoints[k] = LocalPositionBoard(TreeOffset(k));
}

Vec2 Tile_script::TreeOffset(int treePoint) {
  // Numbers a three by three grid row by row from the top left: 0 gives (-0.32, 0.32), 4 the
  // centre and 8 (0.32, -0.32).
  return Vec2(treePoint % 3 - 1, 1 - treePoint / 3) * kTreeSpacing;
}

// Expects a place in world coordinates, and GroundString and RotationInt already set, since they
// choose the kind of tree and its turn. MyZ is left to the caller.
Tree_script& Tile_script::PlantTree(Vec3 place, Object& parent) const {
  Object& object = Instantiate(Tree, place, 0);
  object.SetName("Tree");
  object.SetParent(parent);
  // Set after the parent, so the tree is half of its parent's size, on a small card as on the
  // board.
  object.SetLocalScale(0.5f);
  Tree_script& tree = *object.Get<Tree_script>();
  tree.SetRotation(RotationInt);
  if (GroundString == ground::kAppleOrchard) {
    tree.MakeAppleTree();
  } else {
    tree.Set();
  }
  return tree;
}

}  // namespace hearthmere
