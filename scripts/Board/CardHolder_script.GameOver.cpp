// The test for a lost game: whether any card on offer still fits anywhere.
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Board/Board_script.h"
#include "scripts/Economy/InfoPanel_script.h"
#include "scripts/Economy/Treasury_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/MessageToPlayerSystem_script.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Levels/AchievementManager_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/TileAndCard/Card_script.h"
#include "scripts/TileAndCard/Tile_script.h"

namespace hearthmere {
namespace {

/// More faith than this keeps a game with a church going, since the bible can still bring a new card.
constexpr int kFaithForRedraw = 10;

}  // namespace

void CardHolder_script::GameOverDetection() {
  StopRoutine("GameOverDetectionCoroutine");
  if (DrawsPending()) return StartRoutine("GameOverDetectionCoroutine", GameOverDetectionCoroutine());

  const bool canRedraw = GameScript->BuildingExists(building::kChurch) &&
                         InventoryAndStatistics->GetInventoryCount(good::kFaith) > kFaithForRedraw;
  if (!canRedraw && !anyCardHolderCardFits() && !anyShopCardFits()) EndGame();
}

Routine CardHolder_script::GameOverDetectionCoroutine() {
  co_await Until([this] { return !DrawsPending() && GameScript->turnDone; });
  // A quick player may have filled the map in the meantime.
  if (!GameScript->autocompleting && BoardScript->FreeTiles() > 0) GameOverDetection();
}

void CardHolder_script::EndGame() {
  MessageToPlayerSystem->ShowMessagePermamentlyAfterSeconds(
      Game_script::LanguageCutout("Game Over_Game Over"), 0);
  ScrollsManager->InfoScroll->SetByString("Game Over", kDismissibleScroll);
  ScrollsManager->InfoScroll->ShowInOneSecond();
  GameScript->gameOver = true;
  Storage().SetInt(GameScript->SlotPrefix() + "gameExists", 0);
  // No later save need follow, and what a lost game has produced counts too.
  AchievementManager->SaveAchievements();
}

bool CardHolder_script::anyCardHolderCardFits() {
  return std::ranges::any_of(
      AllCards, [this](const Ref<Card_script>& card) { return card && cardBoardCheck(card->GroundString); });
}

bool CardHolder_script::anyShopCardFits() {
  return std::ranges::any_of(TreasuryScript->AllAvailableCards(),
                             [this](const std::string& kind) { return cardBoardCheck(kind); });
}

bool CardHolder_script::anyBuildingPlacable() const {
  return std::ranges::any_of(Game_script::LoadedInfo().UnlockedBuildings, InfoPanel_script::CostCheck);
}

bool CardHolder_script::cardBoardCheck(const std::string& cardString) {
  if (cardString == ground::kBuildingLot && !anyBuildingPlacable()) return false;
  if (!TileGO) TileGO = Instantiate(EmptyTile, {10000, 0, depth::kHiddenMenu}, 0);
  ContentString = TileGO->Get<Tile_script>()->GroundString = cardString;
  isRoadTile = IsRoadOrLot(cardString);

  const int openRoadEnds = BoardScript->OpenRoadEnds();
  const List<int> freeTiles = BoardScript->FreeTileInts();
  for (int rotation = 0; rotation < kSideCount; ++rotation) {
    TurnProbe(rotation);
    for (const int tile : freeTiles) {
      if (tileCheck(tile)) return true;
      // The lenient test does not know that a road may meet a bonus tile's road end.
      if (JudgePlacement(cardString, rotation, BoardScript->SiteAt(tile, openRoadEnds)).fits) return true;
    }
  }
  return false;
}

void CardHolder_script::TurnProbe(int rotation) {
  Tile_script& probe = *TileGO->Get<Tile_script>();
  probe.RotationInt = rotation;
  probe.DeterminEdgeInfo();
  BorderNothString = probe.BorderNothString;
  BorderEastString = probe.BorderEastString;
  BorderSouthString = probe.BorderSouthString;
  BorderWestString = probe.BorderWestString;
}

bool CardHolder_script::tileCheck(int tileInt) {
  if (Tiles[tileInt]->Content != state::kFree) return false;
  const Edges own{BorderNothString, BorderEastString, BorderSouthString, BorderWestString};
  const Edges facing = Tiles[tileInt]->FacingEdges();
  roadCheck = false;
  for (int side = 0; side < kSideCount; ++side) {
    if (!CheckConnection(own[side], facing[side])) return false;
    if (isRoadTile && own[side] == edge::kRoad && facing[side] == edge::kRoad) roadCheck = true;
  }
  return !isRoadTile || roadCheck;
}

bool CardHolder_script::CheckConnection(std::string_view edgeStringA, std::string_view edgeStringB) {
  if (edgeStringA == edge::kFree || edgeStringB == edge::kFree) return true;
  return (edgeStringA == edge::kRoad) == (edgeStringB == edge::kRoad);
}

}  // namespace hearthmere
