/*
 * Founds a village around the castle and finds tiles and villagers in it by their place relative
 * to the castle. Found comes first: it stores the profile that Reload starts again with and the
 * turn that At and Lay apply to whatever is laid. LayVillage draws the ground from a map of
 * letters and then sets buildings into the gaps left in it. Reload plays on from the saved game,
 * which needs a profile with onDisk set.
 */
#include "tests/support/VillageTest.h"

#include "scripts/Board/Board_script.h"
#include "scripts/Game_script.h"
#include "scripts/TileAndCard/TilePlus_script.h"
#include "scripts/_NPC/GlobalNavigationController_script.h"
#include "scripts/_NPC/NPC_GroundLevel_script.h"
#include "tools/drive/Player.h"

namespace hearthmere {
namespace {

using Hub = Global_script;

constexpr int kLargestMap = 21;

/// The land of the village, from seven columns left of the castle and one row above it.
constexpr std::string_view kLand[] = {
    "FFFOMMM.f.f.f..",  //
    "F F M M f f f  ",  //
    "+++++++++W+T+++",  //
    "         ~=~=~ ",  //
    "     S...~ ~ M.",  //
    "         ~~~~B ",  //
};

// Both f and the dot are meadow; LayVillage then turns those marked f into farmland.
const std::map<char, const char*> kGrounds = {
    {'F', ground::kForest}, {'O', ground::kAppleOrchard}, {'M', ground::kMountain}, {'f', ground::kMeadow},
    {'.', ground::kMeadow}, {'+', ground::kRoadJunction}, {'W', ground::kWell},     {'=', ground::kBridge},
    {'~', ground::kWater},  {'B', ground::kBoat},         {'S', ground::kShepherd}, {'T', ground::kTWell}};

}  // namespace

void VillageTest::Found(Profile profile, int turn) {
  profile_ = profile;
  // Set before the first call of At, which turns places by it.
  turn_ = turn;
  Launch(profile);
  EnterSandbox(kLargestMap);
  Hub::BoardScript->ClearBoard();
  Hub::DestroyAllChildren(Hub::BoardGO->Child(Board_script::kTreeLayer));
  // The castle is the one building kept, and its place (0, 0) is the same under any turn.
  std::erase_if(Hub::GameScript->AllBuildings,
                [this](const auto& building) { return building != At(0, 0).BuildingScript; });
  // The King may be out already, and no castle turns under him in a real game.
  Hub::DestroyAllChildren(Hub::BoardGO->Child(Board_script::kWorkerLayer));
  At(0, 0).SetRotation(turn);
  // The worker layer has just been emptied, so the castle sends its worker out anew, by the gate
  // as it now stands.
  At(0, 0).SpawnWorkerNow();
  game->Frames(1);
}

void VillageTest::LayVillage() {
  // The first row lies above the castle, so row 1 is the road, and the first column is -7. The
  // blank at (0, 0) spares the castle.
  for (int y = -1; const std::string_view row : kLand) {
    for (int x = -7; const char letter : row) {
      if (letter != ' ') Lay(x, y, kGrounds.at(letter));
      // Farmland is tied to the index of the tile at (2, 0), which exists already although the
      // wheat farm is built there later.
      if (letter == 'f') At(x, y).TilePlusScript->TurnFarmLand(good::kWheat, At(2, 0).MyInt);
      if (letter == 'W' || letter == 'T') At(x, y).SetBuilding(building::kWell);
      if (letter == 'S') Hub::GameScript->SpawnFlockOfSheep(At(x, y).MyInt);
      ++x;
    }
    ++y;
  }
  using namespace building;
  using Row = std::map<int, const char*>;
  // These stand above the road and keep rotation 0, which leads their gates down to it.
  for (const auto& [x, name] : Row{{-6, kWoodcutter},
                                   {-4, kGatherer},
                                   {-2, kStonemason},
                                   {2, kWheatFarm},
                                   {4, kPotatoFarm},
                                   {6, kJeweller},
                                   {7, kStorehouse}}) {
    Build(x, 0, name);
  }
  // These stand below the road, so a half turn leads their gates up to it.
  for (const auto& [x, name] : Row{{-7, kMine},
                                   {-6, kSawmill},
                                   {-5, kWeaver},
                                   {-4, kMill},
                                   {-3, kBakery},
                                   {-2, kConfectionery},
                                   {-1, kJamKitchen},
                                   {0, kChurch},
                                   {1, kChickenFarm},
                                   {7, kWheatSilo}}) {
    Build(x, 2, name, 2);
  }
  // Half turned as well, these two face the bridges at (3, 2) and (5, 2), which lead up to the
  // road.
  Build(3, 3, kFisherman, 2);
  Build(5, 3, kProspector, 2);
}

void VillageTest::Reload() {
  Launch(profile_);
  game->Tap("CreateMap_Button");
  game->Tap("LoadSandboxButton");
  PlayAimlessly(*game, 0);
}

Tile_script& VillageTest::At(int x, int y) const {
  const int castle = Hub::GlobalNavigationController->CastleTileIntList[0];
  // The offset is turned about the castle before the tile is looked up. With a turn of 1, the
  // place (1, 0) right of the castle becomes the one below it.
  return *Hub::GetTileFromVector(Hub::GetTileVector(castle) + Rotated(Vec2(x, y), 90.0f * turn_));
}

Tile_script& VillageTest::Lay(int x, int y, const std::string& kind, int rotation) {
  Tile_script& tile = At(x, y);
  tile.SetGround(kind);
  // The village's turn is added to the tile's own and wrapped: with four sides, rotation 2 in a
  // village turned by 3 gives 1.
  tile.SetRotation((rotation + turn_) % kSideCount);
  tile.DeterminEdgeInfo();
  tile.ActivateSurroundings();
  return tile;
}

Tile_script& VillageTest::Build(int x, int y, const std::string& name, int rotation) {
  // A mine needs ground of its own; other buildings go on a lot.
  Tile_script& tile = Lay(x, y, name == building::kMine ? ground::kMine : ground::kBuildingLot, rotation);
  tile.SetBuilding(name);
  return tile;
}

NPC_GroundLevel_script& VillageTest::Villager(const std::string& profession) {
  NPC_GroundLevel_script* found = nullptr;
  game->WaitUntil(profession, [&] {
    for (NPC_GroundLevel_script* villager : Villagers()) {
      // A villager may be there before it has its navigator, so both are asked for. Where several
      // match, the last one found is returned.
      if (villager->Is(profession) && villager->Navigator) found = villager;
    }
    return found != nullptr;
  });
  return *found;
}

List<NPC_GroundLevel_script*> VillageTest::Villagers() {
  List<NPC_GroundLevel_script*> villagers;
  for (const Object* object : Hub::BoardGO->Child(Board_script::kWorkerLayer).Children()) {
    villagers.push_back(object->Get<NPC_GroundLevel_script>().Get());
  }
  return villagers;
}

}  // namespace hearthmere
