// The test for a lost game: whether any card on offer still fits anywhere.
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Board/Board_script.h"
#include "scripts/Economy/InfoPanel_script.h"
#include "scripts/Economy/Treasury_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/MessageToPlayerSystem_script.h"
#include "scripts/Interface/ScrollKeys.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Levels/AchievementManager_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/Routines.h"
#include "scripts/StoreKeys.h"
#include "scripts/TileAndCard/Card_script.h"
#include "scripts/TileAndCard/Tile_script.h"

namespace hearthmere {
namespace {

/// More faith than this keeps a game with a church going, since the bible can still bring a new card.
constexpr int kFaithForRedraw = 10;

}  // namespace

void CardHolder_script::GameOverDetection() {
  StopRoutine(routine::kGameOverDetectionCoroutine);
  if (DrawsPending()) return StartRoutine(routine::kGameOverDetectionCoroutine, GameOverDetectionCoroutine());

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
  ScrollsManager->InfoScroll->SetByString(scroll::kGameOver, kDismissibleScroll);
  ScrollsManager->InfoScroll->ShowInOneSecond();
  GameScript->gameOver = true;
  Storage().SetInt(key::GameExists(GameScript->SlotPrefix()), 0);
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
  return FitsAnywhere(cardString);
}

bool CardHolder_script::FitsAnywhere(std::string_view kind) {
  const int openRoadEnds = BoardScript->OpenRoadEnds();
  const int rotations = IsTurnable(kind) ? kSideCount : 1;
  for (const int tile : BoardScript->FreeTileInts()) {
    const Site site = BoardScript->SiteAt(tile, openRoadEnds);
    for (int rotation = 0; rotation < rotations; ++rotation) {
      if (JudgePlacement(kind, rotation, site).fits) return true;
    }
  }
  return false;
}

}  // namespace hearthmere
