// Takes a game down, so that the next one or the main menu finds nothing of it.
#include "scripts/Board/Board_script.h"
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Board/GameMarker_script.h"
#include "scripts/Economy/BibleMenu_script.h"
#include "scripts/Economy/CastleButton_script.h"
#include "scripts/Economy/HighscoreManager_script.h"
#include "scripts/Economy/IconReleaser_script.h"
#include "scripts/Economy/RegencyMenu_script.h"
#include "scripts/Economy/ScorePanel_script.h"
#include "scripts/Economy/Treasury_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/DancingArrow_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/MessageToPlayerSystem_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Inventory/InventoryMenu_script.h"
#include "scripts/Levels/DeckMessage_script.h"
#include "scripts/Levels/FinalStarDisplay_script.h"
#include "scripts/Levels/LevelStarInfoScreen_script.h"
#include "scripts/Levels/LevelTarget_script.h"
#include "scripts/Levels/LevelTitle_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/Routines.h"
#include "scripts/TileAndCard/Card_script.h"
#include "scripts/_NPC/GlobalNavigationController_script.h"

namespace hearthmere {
namespace {

using Hub = Global_script;

void DestroyGameObjects() {
  if (Hub::MarkedObject) Hub::MarkedObject->Destroy();
  Hub::MarkedObject = nullptr;
  Hub::MarkedTile = nullptr;
  Hub::MarkedObjectIsType.clear();
  Hub::DestroyAllChildren(*Hub::BoardGO);
  for (const auto& card : Hub::CardHolderScript->AllCards) {
    if (card) card->Self().Destroy();
  }
  for (Object* object : FindAllWithTag(kToBeRotated)) {
    if (object->Name() == "FreeInventoryIcon(Clone)") object->Destroy();
  }
}

/// What a cleaned-up game and a fresh sandbox map both start from.
void ResetGameState() {
  Hub::GlobalNavigationController->ClearAll();
  Hub::cancelIcons = false;
  Hub::GameMarkerScript->SelectedBuildingInt = 0;
  Hub::BoardScript->freeTilesOverride = false;

  InventoryAndStatistics_script& goods = *Hub::InventoryAndStatistics;
  goods.ClearEverything();
  goods.woodProduced = 0;
  goods.GainOnlyThisTurn = List<int>(Hub::IconsResources.size());

  Game_script& game = *Hub::GameScript;
  game.AllBuildings.clear();
  game.SheepList.clear();
  game.BoatList.clear();
  game.gameOver = false;
  game.TurnsCounter = 0;
  game.storageCapacityTutorialShown = 0;
}

void ClearRealmMenus() {
  Hub::TreasuryScript->DoClose();
  Hub::TreasuryScript->Clear();
  Hub::RegencyMenu->DoClose();
  Hub::RegencyMenu->Clear();
  Hub::CastleButton->DoClose();
  Hub::CastleButton->Clear();
  // Its price tags hang on the card holders, which the next game keeps.
  Hub::BibleMenu->DoClose();
  Hub::BibleMenu->Deactivate();
  Hub::BibleMenu->Clear();
}

void ClearInterface() {
  Hub::CardHolderScript->HideInstant();
  Hub::InventoryMenuScript->Hide();
  Hub::InGameLevelTarget->Hide();
  Hub::InGameLevelTarget->scepterMode = false;
  Hub::ScorePanel->Reset();
  Hub::MessageToPlayerSystem->DeleteMessage();
  Hub::FinalStarDisplay->Clear();
  Hub::FinalStarDisplay->HideScoreThing();
  Hub::DancingArrow->Hide();
  Hub::DeckMessageScript->Hide();
  Hub::LevelTitleScript->Hide();
  // The targets wait for a click that would otherwise come on the next screen and close its pieces.
  Hub::LevelStarInfoScreen->StopRoutine(routine::kShowUntilMouseClickCoroutine);
  Hub::LevelStarInfoScreen->Hide();
  Hub::SplashLogo->SetZ(depth::kHidden);
  // The start of the next game brings them back once the player may use them.
  Hub::CameraScript->HideFreeMenuIcons();
  Hub::CameraScript->ShowBottomButtons("Blank", "Blank");
  Hub::CameraScript->CancelScreenShotView();
  // Whatever showed it, the points overview or a followed villager, went with the game.
  Hub::ScorePanel->HideOverviewQuick();
  Hub::CameraScript->HideDeselector();
  // A map view still on its way counts the tiles of a board that is gone.
  Hub::CameraScript->showTurnsLeftMessage = false;
  Hub::MenuScript->TouchBlocker->SetActive(false);
  Hub::MenuScript->ChangeInGameMenuButtonToRestart();
}

}  // namespace

void Global_script::CleanUp() {
  Log("CleanUp is called!");
  GameScript->StopTurns();
  IconReleaser->NextTurnInit();
  FinalStarDisplay->CutShort();
  DestroyGameObjects();
  ReleaseFreeMemory();
  ResetGameState();

  if (MenuScript->LoadedLevel) MenuScript->LoadedLevel->NewestScoreInt = -1;
  MenuScript->LoadedLevel = nullptr;
  LoadPrefix.clear();
  InventoryAndStatistics->PointsThisTurn = 0;
  HighscoreManager->CurrentGameScoreList.clear();
  GameScript->churchThisGame = 0;
  GameScript->gameInProgress = false;

  ClearRealmMenus();
  ClearInterface();
}

void Global_script::ClearForSandbox() {
  ResetGameState();
  InventoryAndStatistics->planksProduced = 0;
}

}  // namespace hearthmere
