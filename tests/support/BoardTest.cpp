/*
 * Prepares a board by writing to the game's own scripts, then plays cards on it through the driver
 * as a player would. StartOnBareBoard launches a game and hands over to StartOnBareBoardHere,
 * which needs one that already stands at the main menu. Lay opens the neighbours of its tile to
 * play, while LayBonus leaves them closed. Place builds on Snap and returns with the turn still
 * running, so a test calls Settle before it relies on the outcome.
 */
#include "tests/support/BoardTest.h"

#include "scripts/Board/Board_script.h"
#include "scripts/Board/CardHolderTile_script.h"
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/TileAndCard/Card_script.h"
#include "scripts/TileAndCard/Tile_script.h"
#include "tools/drive/Player.h"

namespace hearthmere {

void BoardTest::StartOnBareBoard(Profile profile) {
  Launch(std::move(profile));
  StartOnBareBoardHere();
}

void BoardTest::StartOnBareBoardHere() {
  EnterSandbox(0);
  // The list belongs to the game script and not to the board, so the old map's buildings are
  // struck from it before the new grid comes.
  Hub::GameScript->AllBuildings.clear();
  Hub::BoardScript->CreateNew(7, 7);
  game->Frames(1);
  Lay(3, 3, ground::kBuildingLot).SetBuilding(building::kCastle);
  Hub::CameraScript->ZoomToDefault();
  Settle();
}

Tile_script& BoardTest::At(int column, int row) { return *Hub::Tiles[Hub::GetTileInt(column, row)]; }

Tile_script& BoardTest::Lay(int column, int row, const std::string& kind, int rotation) {
  Tile_script& tile = At(column, row);
  tile.SetGround(kind);
  tile.SetRotation(rotation);
  // The edges follow from ground and rotation, so both are set before this, and the neighbours are
  // opened last.
  tile.DeterminEdgeInfo();
  tile.ActivateSurroundings();
  return tile;
}

Tile_script& BoardTest::LayBonus(int column, int row, const std::string& bonus, int rotation) {
  Tile_script& tile = At(column, row);
  tile.BonusString = bonus;
  tile.SetRotation(rotation);
  // A silo names a building on a plain lot, whereas the other bonuses name their own ground; a
  // well is both ground and building.
  tile.SetGround(bonus == ground::kGrainSilo ? ground::kBuildingLot : bonus);
  if (bonus == ground::kGrainSilo) tile.SetBuilding(building::kWheatSilo);
  if (bonus == ground::kWell) tile.SetBuilding(building::kWell);
  tile.ReplaceBorders(edge::kRoad, edge::kRoadBonus);
  return tile;
}

Ref<Card_script> BoardTest::Hold(int slot, const std::string& kind, int rotation) {
  Hub::CardHolderScript->CardHolder[slot]->SetCardInstant(kind);
  Hub::CardHolderScript->AllCards[slot]->SetRotation(rotation);
  game->Frames(1);
  return Hub::CardHolderScript->AllCards[slot];
}

List<std::string> BoardTest::Hand() {
  List<std::string> kinds;
  // An empty slot yields "", so that positions in the list still match the slots.
  for (const auto& card : Hub::CardHolderScript->AllCards) kinds.push_back(card ? card->GroundString : "");
  return kinds;
}

void BoardTest::SetStock(const std::string& good, int count) {
  InventoryAndStatistics_script& goods = *Hub::InventoryAndStatistics;
  // The inventory takes a difference: with 30 in stock and 7 wanted, this adds -23.
  goods.AddToInventory(good, count - goods.GetInventoryCount(good), false);
}

Vec2 BoardTest::OnScreen(const Object& object) { return Camera::Main()->WorldToScreen(object.XY()); }

void BoardTest::Snap(Ref<Card_script> card, int column, int row) {
  // The card's present rotation is passed on, so that the drag does not turn it.
  SnapCard(*game, {.card = card, .tile = Hub::GetTileInt(column, row), .rotation = card->RotationInt});
  game->WaitUntil("the camera to stand", [] { return !Hub::CameraScript->focusing; });
}

void BoardTest::Place(Ref<Card_script> card, int column, int row) {
  Snap(card, column, row);
  game->Tap(card->Self());
  // An accepted card is destroyed, which makes the reference false. The assertion returns from
  // Place alone, and the test itself runs on.
  ASSERT_FALSE(card) << "the card was refused";
}

// With zero moves to make, what remains of the call is its waiting.
void BoardTest::Settle() { PlayAimlessly(*game, 0); }

}  // namespace hearthmere
