// The turn that follows every placed card.
#include "scripts/Game_script.h"
#include "scripts/Board/Board_script.h"
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Economy/Building_script.h"
#include "scripts/Economy/CastleButton_script.h"
#include "scripts/Economy/IconReleaser_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/ScrollKeys.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Landscape/Boat_script.h"
#include "scripts/Landscape/FlockOfSheep_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/Levels/LevelTarget_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/Routines.h"
#include "scripts/TileAndCard/TilePlus_script.h"
#include "scripts/TileAndCard/Tile_script.h"

namespace hearthmere {
namespace {

constexpr int kTreasuryTutorialTurn = 5;
constexpr float kTutorialDelay = 1;
constexpr float kTurnPause = 0.5f;

}  // namespace

void Game_script::NextTurn() { StartRoutine(routine::kNextTurnCoroutine, NextTurnCoroutine()); }

// Runs a turn in three steps with waits between them: BeginTurn shuts the gate, Produce makes the
// goods and CloseTurn opens the gate again. SettleTurn can break in at a wait and do the rest, so
// each step must leave behind what tells it how far the turn has come.
Routine Game_script::NextTurnCoroutine() {
  BeginTurn();
  // A building bought with the card, and a flock or boat that came with it, work in this very turn.
  co_await EndOfFrame();
  co_await EndOfFrame();
  Produce();
  if (!autocompleting) {
    if (TutorialIsDue()) {
      co_await Seconds(kTutorialDelay);
      QueueDueTutorial();
    }
    co_await Seconds(kTurnPause);
  }
  CloseTurn();
}

// Replaces the waiting routine by doing its remaining steps without pauses. Stopped during the
// tutorial delay, for example, the turn has already produced, so only the tutorial and CloseTurn
// are left.
void Game_script::SettleTurn() {
  if (!turnDone) {
    StopRoutine(routine::kNextTurnCoroutine);
    if (productionDue_) Produce();
    if (TutorialIsDue()) QueueDueTutorial();
    CloseTurn();
  }
  CardHolderScript->FinishDraws();
  // A redraw from the bible would judge its card only a frame later.
  if (gameInProgress && !gameOver) CardHolderScript->GameOverDetection();
}

// Drops what is under way, where SettleTurn would complete it. With resultDue_ cleared, a finished
// map whose score was not yet stored no longer causes a save.
void Game_script::StopTurns() {
  for (const char* name :
       {routine::kNextTurnCoroutine, routine::kGameFinishedCoroutine, routine::kAutoCompleteCoroutine}) {
    StopRoutine(name);
  }
  CardHolderScript->StopDraws();
  turnDone = true;
  autocompleting = false;
  resultDue_ = false;
}

void Game_script::BeginTurn() {
  InventoryAndStatistics->GainOnlyThisTurn = List<int>(IconsResources.size());
  InventoryAndStatistics->PointsThisTurn = 0;
  InventoryAndStatistics->FaithThisTurn = 0;
  if (BoardScript->FreeTiles() == 0) CameraScript->HideFreeMenuIcons();
  turnDone = false;
  productionDue_ = true;
  // Counts before production, so the first turn after a reset to 0 is turn 1 and the treasury
  // scroll falls due in the fifth.
  ++TurnsCounter;
}

void Game_script::Produce() {
  // Cleared before anything is made, so that SettleTurn cannot produce a second time for the same
  // turn.
  productionDue_ = false;
  // What the purchase took shows on the bar before the turn adds to it.
  if (!autocompleting && buildingPlaced && LoadedInfo().TargetType != target::kGain)
    InGameLevelTarget->Refresh();
  // Comes before production, so the wood store is judged as the purchase left it.
  NoteDueTutorials();

  for (const auto& flock : SheepList) flock->NextTurn();
  for (const auto& boat : BoatList) boat->NextTurn();
  for (const auto& tile : Tiles) {
    if (tile->TilePlusScript) tile->TilePlusScript->NextTurn();
  }
  // Each stage goes through all buildings before the next begins. Merging these loops would let
  // one building reach a later stage before another has done its farming.
  for (const auto& placed : AllBuildings) placed->ProduceFarm();
  for (const auto& placed : AllBuildings) placed->ProduceCardinal();
  for (const auto& placed : AllBuildings) placed->ProduceInBuilding(0);
  for (const auto& placed : AllBuildings) placed->ProduceInBuilding(1);
  // Both lists describe a single turn, so they are emptied once every stage has run.
  FieldsGrownList.clear();
  FieldsDungedList.clear();

  if (!autocompleting) IconReleaser->DoReleaseIcons();
}

/// A turn has one tutorial; each note replaces the one before it, and so do those of the goods store.
void Game_script::NoteDueTutorials() {
  if (!autocompleting && TurnsCounter == kTreasuryTutorialTurn && LoadedInfo().TargetItem != good::kCoin) {
    MessageToShow = scroll::kTreasuryIntroduction;
  }
  if (InCampaign() && storageCapacityTutorialShown == 0 &&
      InventoryAndStatistics->FreeStorage(good::kWood) == 0 && BoardScript->FreeTiles() >= 2) {
    storageCapacityTutorialShown = 1;
    MessageToShow = scroll::kStorageCapacity;
  }
}

bool Game_script::TutorialIsDue() const { return !MessageToShow.empty() && !gameOver && InCampaign(); }

// Taking the key out of MessageToShow makes TutorialIsDue false, so the same scroll is not queued
// twice for a turn.
void Game_script::QueueDueTutorial() {
  const std::string tutorial = std::exchange(MessageToShow, "");
  ScrollsManager->QueueTutorialMessage(tutorial, 1);
  if (tutorial == scroll::kStorageCapacity || tutorial == scroll::kProduction) {
    ScrollsManager->QueueTutorialMessage(scroll::kInventoryIntroduction, 1);
  }
}

void Game_script::CloseTurn() {
  InventoryAndStatistics->CallNextTurn();
  // While the map fills itself, displays, the finish and the check for a lost game are skipped for
  // each turn.
  if (!autocompleting) {
    RefreshScoreDisplays();
    if (BoardScript->FreeTiles() == 0) GameFinished();
    if (BoardScript->TurnsLeft() > 0) CardHolderScript->GameOverDetection();
  }
  // The gate opens only after the finish and game over checks.
  turnDone = true;
  buildingPlaced = false;
  woodSpendOnCard = false;
  MenuScript->JustPlacedBuilding.clear();
}

void Game_script::RefreshScoreDisplays() {
  MenuScript->LoadedLevel->RefreshScore();
  InGameLevelTarget->Refresh();
  CastleButton->Refresh();
}

}  // namespace hearthmere
