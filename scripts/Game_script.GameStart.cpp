// The phases that lead a new, loaded or restarted game up to its first move.
#include "scripts/Game_script.h"
#include "scripts/Board/Board_script.h"
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Board/GameMarker_script.h"
#include "scripts/Economy/CastleButton_script.h"
#include "scripts/Economy/FaithPointsPanel_script.h"
#include "scripts/Economy/HighscoreManager_script.h"
#include "scripts/Economy/RegencyMenu_script.h"
#include "scripts/Economy/ScorePanel_script.h"
#include "scripts/Economy/Treasury_script.h"
#include "scripts/Interface/ButtonInput_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/DancingArrow_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/MenuBackgroundAndAnimation_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/Interface/MessageToPlayerSystem_script.h"
#include "scripts/Interface/ScrollKeys.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Inventory/InventoryMenu_script.h"
#include "scripts/Levels/Campaign_script.h"
#include "scripts/Levels/DeckMessage_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/Levels/LevelStarInfoScreen_script.h"
#include "scripts/Levels/LevelTarget_script.h"
#include "scripts/Levels/LevelTitle_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/Levels/MapCreator_script.h"
#include "scripts/Levels/RewardsManager_script.h"
#include "scripts/Routines.h"
#include "scripts/Sound/SoundMaker_script.h"
#include "scripts/Sound/Sounds.h"
#include "scripts/_NPC/GlobalNavigationController_script.h"

namespace hearthmere {
namespace {

/// Leaves room around the board for the level's introduction.
constexpr float kIntroductionZoom = 1.1f;
constexpr float kLookAtLevel = 2;
constexpr float kLookAtSandbox = 1;
constexpr float kHolderSlideTime = 0.5f;
constexpr float kDealTime = 1.5f;
constexpr int kSandboxStorage = 50;

constexpr char kSupplementLevel[] = "Fish";

Routine UntilScrollIsClosed() {
  return Until([] { return !Global_script::ScrollsManager->InfoScroll->shown; });
}

Routine FadeToBlackWithChime() {
  Log("restarting...");
  Global_script::MenuBackgroundAndAnimation->playChime = true;
  Global_script::MenuBackgroundAndAnimation->FadeOutFullScreen();
  co_await Until([] { return !Global_script::MenuBackgroundAndAnimation->fading; });
}

void PrepareTargetBar(LevelTarget_script& bar, const LevelInfo_script& info, bool loaded) {
  bar.SetTarget(info.TargetItem);
  bar.MaxValue = info.StarTarget[2];
  bar.Hide();
  // The last level's markers go dark first; the starting stock may have reached some of this one's.
  if (!loaded) bar.RefreshStars(0);
  bar.RefreshInstant();
  bar.PositionStars();
}

}  // namespace

Routine Game_script::GameStartCoroutine() {
  Log("{}", routine::kGameStartCoroutine);
  const bool loaded = !LoadPrefix.empty();
  ButtonInput->Situation.clear();
  gameStart = true;
  gameFinished = false;
  MenuScript->LoadedLevel->LoadHighscoreList();
  CampaignScript->PrevLevel = MenuScript->LoadedLevel;
  ShowLevelIntroduction();

  // The board has its tiles from the end of this frame.
  co_await EndOfFrame();
  if (loaded) {
    RestoreRoadClosure();
  } else {
    PlaceCastle();
    co_await EndOfFrame();
    RewardsManager->AddRewardsToLoadedLevel();
  }
  CastleButton->Fill();
  InGameLevelTarget->PositionTinyMarker(LevelTarget_script::kStorageLimit);
  MenuBackgroundAndAnimation->fullScreenBlack = true;
  MenuBackgroundAndAnimation->FadeInFullScreen();

  if (!loaded && LoadedInfo().LevelName == kSupplementLevel &&
      !ScrollsManager->DoNotShowAgainList.Contains(scroll::kSupplementCards)) {
    co_await ExplainSupplementCards();
  } else {
    co_await Seconds(kLookAtLevel);
  }
  LevelStarInfoScreen->Show();
  co_await Until([] { return LevelStarInfoScreen->animationDone; });
  // The targets have come in over the map, which makes room for them.
  CameraScript->FrameIntroduction();
  co_await WaitForStartTap(loaded);
  LevelStarInfoScreen->Hide();
  co_await ZoomInAndDeal(loaded);

  if (MenuScript->OpenMenuString.empty()) InGameLevelTarget->SlideIn();
  if (!loaded) ScrollsManager->QueueLevelStartScrolls();
  co_await UntilScrollIsClosed();
  HighscoreManager->MenuMapSizeString = BoardScript->MapSizeString();
  ScorePanel->LoadScore();
  HandOverToPlayer();
}

Routine Game_script::GameStartCoroutine2() {
  Log("GameStartCoroutine2 - LoadPrefix = {}", LoadPrefix);
  const bool loaded = !LoadPrefix.empty();
  ButtonInput->Situation.clear();
  gameStart = true;
  PrepareSandbox(loaded);
  MenuScript->ShowMenu("");
  CameraScript->HideMenuSwitchButtons();
  DeckMessageScript->HideMapSizeSign();
  LevelTitleScript->SetForSandbox();
  MenuScript->ShowMenu(loaded ? menu::kGameStart : menu::kNewGameStart);
  // The picker framed the map beside its own buttons; the introduction's title, deck and invitation to
  // start stand elsewhere.
  CameraScript->FrameIntroduction();
  co_await Seconds(kLookAtSandbox);

  Log("Message now!");
  co_await WaitForStartTap(loaded);
  gameFinished = false;
  CameraScript->DefaultZoom = CameraScript->DefaultZoomUser;
  CameraScript->LightBulbOff();
  CardHolderScript->Hide();
  MenuScript->TouchBlocker->SetActive(true);
  CastleButton->Fill();
  if (loaded) {
    RestoreRoadClosure();
  } else {
    RegencyMenu->Fill();
    InventoryAndStatistics->IncreaseStorage("All", kSandboxStorage);
  }
  LoadPrefix.clear();
  co_await ZoomInAndDeal(loaded);
  HandOverToPlayer();
}

void Game_script::ShowLevelIntroduction() {
  MenuScript->TouchBlocker->SetActive(true);
  LevelStarInfoScreen->Set();
  DeckMessageScript->SetFromLoadedLevel();
  DeckMessageScript->Show();
  LevelTitleScript->Set();
  LevelTitleScript->Show();

  CameraScript->DefaultZoom = CameraScript->DefaultZoomUser;
  CameraScript->Cam->size *= kIntroductionZoom;
  CameraScript->FitGUI();
  PrepareTargetBar(*InGameLevelTarget, LoadedInfo(), !LoadPrefix.empty());
  if (LoadedInfo().TargetItem == good::kCoin) {
    CameraScript->LightBulbOn();
  } else {
    CameraScript->LightBulbOff();
  }
  CardHolderScript->Hide();
  MenuScript->ShowMenu(menu::kGameStart);
  MenuScript->onToCampaignMenu = true;
}

Routine Game_script::ExplainSupplementCards() {
  ScrollsManager->QueueTutorialMessage(scroll::kSupplementCards, 1);
  DancingArrow->AttachToTransform(DeckMessageScript->Self());
  co_await UntilScrollIsClosed();
  DancingArrow->Hide();
}

void Game_script::PrepareSandbox(bool loaded) {
  List<int>& castles = GlobalNavigationController->CastleTileIntList;
  if (loaded) MapCreator->CastleTileInt = castles.front();
  castles = {MapCreator->CastleTileInt};
  roadNetworkClosed = false;
  GameMarkerScript->Hide();
  CardHolderScript->HideInstant();
  InventoryMenuScript->CloseAll();
  CardHolderScript->MakeDeck("Default");
  if (loaded) return;

  // A start that was called off for another map has left that map's free cards behind.
  TreasuryScript->Clear();
  MenuScript->LoadedLevel->GiveStartingSupplies();
  RewardsManager->AddRewardsToLoadedLevel();
}

/// Whether the roads are closed is not saved; the loaded board shows it.
void Game_script::RestoreRoadClosure() {
  roadNetworkClosed = BoardScript->OpenRoadEnds() == 0;
  if (!roadNetworkClosed) return;
  CardHolderScript->RemoveRoadsFromDeck();
  MenuScript->ChangeInGameMenuButtonToAutoComplete();
}

/// Invites a tap, and clears the introduction away once any button is pressed.
Routine Game_script::WaitForStartTap(bool loaded) {
  const char* invitation = loaded ? "Tap to continue_Tippe zum Fortsetzen" : "Tap to start_Tippe zum Starten";
  MessageToPlayerSystem->ShowMessagePermamentlyAfterSeconds(invitation, 0);
  co_await Until([] { return !UIButtonPress.empty(); });
  if (loaded) SoundMaker->PlaySoundByString(sound::kChimes, sound::kGameStarts[Random::Below(0, 2)]);
  co_await EndOfFrame();

  MessageToPlayerSystem->DeleteMessage();
  MenuScript->ShowMenu("");
  MenuScript->onToCampaignMenu = false;
  DeckMessageScript->Hide();
  LevelTitleScript->Hide();
}

Routine Game_script::ZoomInAndDeal(bool loaded) {
  CameraScript->ZoomToTheBoard();
  CameraScript->zoomComplete = false;
  co_await Until([] { return CameraScript->zoomComplete; });
  co_await EndOfFrame();
  CardHolderScript->Show();
  co_await Seconds(kHolderSlideTime);
  if (!loaded) {
    CardHolderScript->DrawThree();
    co_await Seconds(kDealTime);
  }
  ButtonInput->scrollingAllowed = true;
  ButtonInput->Situation = "InGameDefault";
}

void Game_script::HandOverToPlayer() {
  FaithPointsPanel->LoadScore();
  // Places the counters, and brings up the faith counter where a church stands.
  InGameLevelTarget->AdjustPanels();
  // The realm's buttons lead to the pause menu during the deal. A menu still open keeps the buttons and
  // counters of play away, as it does in play, and brings them back as it closes.
  if (MenuScript->OpenMenuString.empty()) {
    CameraScript->ShowFreeMenuIcons();
    ScorePanel->Show();
  } else {
    FaithPointsPanel->Hide();
  }
  MenuScript->TouchBlocker->SetActive(false);
  gameStart = false;
  gameInProgress = true;
  Log("game start phase ended.");
}

Routine Game_script::WaitForMouseClick() {
  while (!Input::PointerDown()) co_await NextFrame();
}

void Game_script::RestartLevel() {
  gameInProgress = false;
  // A realm menu offers the pause menu while the cards are still being dealt; that start ends here.
  CallOffStart();
  StartRoutine(routine::kRestartLevelCoroutine, RestartLevelCoroutine());
}

void Game_script::CallOffStart() {
  StopRoutine(routine::kGameStartCoroutine);
  StopRoutine(routine::kGameStartCoroutine2);
  StopRoutine(routine::kRestartLevelCoroutine);
  // Left to itself, the glide would go on into the screen that the leave leads to, and hold the camera
  // against whatever moves it there.
  CameraScript->focusing = false;
}

Routine Game_script::RestartLevelCoroutine() {
  co_await FadeToBlackWithChime();
  if (InCampaign()) {
    MenuScript->LoadedLevel->StartLevel();
  } else {
    MapCreator->ReInitMap();
    StartRoutine(routine::kGameStartCoroutine2, GameStartCoroutine2());
  }
  CameraScript->BackgroundInstantOn();
  MenuBackgroundAndAnimation->FadeInFullScreen();
}

void Game_script::NextLevel() { StartRoutine(routine::kNextLevelCoroutine, NextLevelCoroutine()); }

Routine Game_script::NextLevelCoroutine() {
  co_await FadeToBlackWithChime();
  const int finished = MenuScript->LoadedLevel->Identifyer;
  // The menu may have been paged on since a saved game was begun.
  int& stage = CampaignScript->CurrentCampaignStage;
  if (campaign::EndsStage(finished)) stage = std::min(stage + 1, Campaign_script::FinalStage);

  const Ref<Level_script> next = CampaignScript->GetLevelByIdentifiyer(finished + 1);
  MenuScript->LoadedLevel = next;
  next->Identifyer = finished + 1;
  next->FadeOutThenStart();
  CameraScript->BackgroundInstantOn();
}

}  // namespace hearthmere
