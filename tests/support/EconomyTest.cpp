/*
 * Sets up stock, buildings and pairings by writing to the game's books, and reads back what an
 * action did to them. Begin comes first, since the other helpers reach the running game through
 * its global scripts. Goods are looked up by icon, whose index is shared by the stock and the
 * capacity lists. A typical test sets the stock, builds, and wraps the step under test in Changes.
 */
#include "tests/support/EconomyTest.h"

#include "scripts/Economy/RegencyMenu_script.h"
#include "scripts/Interface/MessageToPlayerSystem_script.h"
#include "scripts/Levels/AchievementManager_script.h"
#include "scripts/Levels/Achievement_script.h"
#include "scripts/TileAndCard/Tile_script.h"

namespace hearthmere {

void EconomyTest::Begin(Profile profile) {
  constexpr int kMapWithRoomToSpare = 9;
  Launch(std::move(profile));
  EnterSandbox(kMapWithRoomToSpare);
  Hub::GameScript->nPCsEnabled = false;
}

void EconomyTest::SetStock(const Goods& goods) {
  Books().ClearInventory();
  std::ranges::fill(Books().StorageCapacity, 1000);
  for (const auto& [good, count] : goods) Books().InventoryCount[Hub::FindIconInt(good)] = count;
}

void EconomyTest::SetRoom(const std::string& good, int room) {
  // The capacity is counted from the present stock, so SetStock has to come first: 20 in stock and
  // room for 5 give 25, and room 0 makes the store full.
  Books().StorageCapacity[Hub::FindIconInt(good)] = Stock(good) + room;
}

EconomyTest::Goods EconomyTest::Changes(const std::function<void()>& action) {
  const List<int> before = Books().InventoryCount;
  action();
  Goods changes;
  for (int i = 0; i < before.Count(); ++i) {
    const std::string& name = Hub::IconsResources[i]->name;
    // Goods that end where they began are left out. The key is the part of the icon's name before
    // the underscore, as Dragon is of Dragon_Drache; a name without one is taken whole.
    if (const int change = Books().InventoryCount[i] - before[i])
      changes[name.substr(0, name.find('_'))] = change;
  }
  return changes;
}

Tile_script& EconomyTest::Lay(int column, int row, const std::string& ground) {
  Tile_script& tile = *Hub::Tiles[Hub::GetTileInt(column, row)];
  // The building leaves the list while the tile still refers to it, before Clear.
  Hub::GameScript->AllBuildings.Remove(tile.BuildingScript);
  tile.Clear();
  tile.SetGround(ground);
  tile.SetRotation(0);
  return tile;
}

Tile_script& EconomyTest::Build(int column, int row, const std::string& building) {
  // A well and a mine stand on ground of their own name, other buildings on a lot.
  const bool ownGround = building == building::kWell || building == building::kMine;
  Tile_script& tile = Lay(column, row, ownGround ? building : ground::kBuildingLot);
  game->Frames(1);
  tile.SetBuilding(building);
  tile.SetRotation(0);
  return tile;
}

void EconomyTest::Pair(const std::string& consumer, const std::string& good) {
  // An empty good assigns zero entries and so empties both lists; otherwise each gets one, at the
  // same index.
  Hub::RegencyMenu->PairingListBuilding.assign(good.empty() ? 0 : 1, consumer);
  Hub::RegencyMenu->PairingListGood.assign(good.empty() ? 0 : 1, good);
}

Achievement_script& EconomyTest::Achievement(const std::string& name) {
  for (const auto& achievement : Hub::AchievementManager->AllAchievements) {
    if (achievement->Self().Name() == name) return *achievement;
  }
  // A misspelt name fails the test here instead of passing for an achievement not yet earned.
  throw DriveError("there is no achievement " + name);
}

bool EconomyTest::Earned(const std::string& name) {
  const Ref<Achievement_script> achievement = Achievement(name);
  return achievement->isUnlocked || Hub::AchievementManager->UnlockedNowList.Contains(achievement);
}

std::string EconomyTest::Message() { return Hub::MessageToPlayerSystem->MessageText->text; }

}  // namespace hearthmere
