// What the buttons of a running game do.
#include "scripts/Interface/Menu_script.h"
#include "scripts/Board/GameMarkerTile_script.h"
#include "scripts/Board/GameMarker_script.h"
#include "scripts/Economy/BibleMenu_script.h"
#include "scripts/Economy/Building_script.h"
#include "scripts/Economy/ScorePanel_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/MessageToPlayerSystem_script.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Interface/SinusScaler_script.h"
#include "scripts/Levels/AchievementManager_script.h"
#include "scripts/Levels/LevelStarInfoScreen_script.h"
#include "scripts/Sound/SoundMaker_script.h"
#include "scripts/TileAndCard/Card_script.h"
#include "scripts/TileAndCard/Tile_script.h"

namespace hearthmere {
namespace {

using Hub = Global_script;

constexpr float kNoticeTime = 3;
constexpr float kIconShadowAlpha = 0.2f;
constexpr std::string_view kBuild = "Build";
constexpr std::string_view kGrow = "Grow";
constexpr char kGameOverNotice[] = "Game Over_Game Over";

void PlayInGame(const char* sound, const char* folder = "") {
  Hub::SoundMaker->PlaySoundByString(folder, sound);
}
void PlayFarewell() { PlayInGame("L-05", "ChimesA"); }
void Notify(const char* text) { Hub::MessageToPlayerSystem->ShowMessageForSeconds(text, kNoticeTime); }

void OpenInGameMenu(Menu_script& menu) {
  Hub::ScorePanel->HideOverview();
  if (Hub::MarkedObject && Hub::MarkedObjectIsType == "Card") {
    Hub::MarkedObject->Get<Card_script>()->ReturnToHolderFast();
  }
  menu.UnMarkMarkedObject();
  Hub::CameraScript->HideUIElements();
  // The menu says it under its own heading, and the notice would lie across its buttons in landscape.
  if (Hub::GameScript->gameOver) Hub::MessageToPlayerSystem->DeleteMessage();
  menu.ShowMenu(Hub::GameScript->gameOver ? "InGameMenuGameOver" : "In Game Menu");
}

/// Back to the board. After a lost game the notice stays with it, and the pause button leads on.
void Resume(Menu_script& menu) {
  menu.Continue();
  if (Hub::GameScript->gameOver) {
    Hub::MessageToPlayerSystem->ShowMessagePermamentlyAfterSeconds(kGameOverNotice, 0);
  }
}

/// Goes back to the game and tells the player how the save went.
void ReportSave(Menu_script& menu, bool saved) {
  if (!Hub::GameScript->gameFinished) menu.Continue();
  Notify(saved ? "Game saved._Spiel gespeichert."
               : "The game could not be saved._Das Spiel konnte nicht gespeichert werden.");
}

bool Save() { return Hub::GameScript->SaveGame(Hub::GameScript->SlotPrefix()); }

void SaveAndQuit(Menu_script& menu) {
  if (!Save()) return ReportSave(menu, false);
  PlayFarewell();
  menu.GoToMainMenu();
}

void LeaveForMainMenu(Menu_script& menu) {
  InfoScroll_script& scroll = *Hub::ScrollsManager->InfoScroll;
  if (scroll.shown) {
    const bool startScreen = scroll.gameStartScreen;
    scroll.Hide();
    if (!startScreen) return;
    Log("Got Ya");
  }
  menu.GoToMainMenu();
  PlayInGame("Cancel");
}

void AskToRestart(Menu_script& menu) {
  if (Hub::GameScript->gameOver) {
    Hub::GameScript->RestartLevel();
  } else {
    menu.ShowMenu("RestartQuestionMenu");
  }
  Hub::AchievementManager->SaveAchievements();
}

void Abandon(Menu_script& menu) {
  Storage().SetInt(Hub::GameScript->SlotPrefix() + "gameExists", 0);
  Hub::AchievementManager->SaveAchievements();
  menu.GoToMainMenu();
  PlayFarewell();
}

void AutoComplete(Menu_script&) {
  Hub::GameScript->churchActive = false;
  Hub::GameScript->AutoComplete();
}

void TryNextLevel(Menu_script& menu) {
  PlayInGame(menu.nextLevelAvailable ? "Click" : "Cancel");
  if (menu.nextLevelAvailable) {
    menu.GoToNextLevel();
  } else {
    Notify("Not enough stars._Zu wenig Sterne.");
  }
}

void ShowStarInfo(Menu_script& menu) {
  menu.CloseAllMenusAndInfoScroll();
  menu.UnMarkMarkedObject();
  Hub::LevelStarInfoScreen->ShowUntilMouseClick();
}

void ToggleOverview(Menu_script& menu) {
  menu.UnMarkMarkedObject();
  Hub::ScorePanel->ToggleOverview();
}

void ExplainPoints(Menu_script&) {
  Hub::ScrollsManager->InfoScroll->SetByString("Points Overview", 0);
  Hub::ScrollsManager->InfoScroll->Show();
}

void ShowMap(Menu_script&) {
  Hub::CameraScript->showTurnsLeftMessage = true;
  Hub::CameraScript->MapView();
}

void DeselectAndZoomOut(Menu_script& menu) {
  menu.UnMarkMarkedObject();
  Hub::ScorePanel->HideOverview();
  Hub::CameraScript->ZoomToDefault();

  GameMarker_script& marker = *Hub::GameMarkerScript;
  marker.GMTiles0SinusScaler->SinusScaleOff();
  marker.GMTiles[GameMarker_script::kCentreButton]->IconSprite->color = kWhite;
  marker.GMTiles[GameMarker_script::kCentreButton]->IconShadow->color = kBlack.WithAlpha(kIconShadowAlpha);
  marker.buildingSelectionShown = false;
}

void CloseRealmMenu(Menu_script& menu) {
  menu.CloseAllMenusAndInfoScroll();
  Hub::CameraScript->ShowUIElements();
}

/// Places the snapped lot with the building on it, unless a warning comes first.
void Build(Menu_script& menu, const std::string& building) {
  if (!Hub::GameScript->turnDone || !Hub::SnappedCard || menu.IssueWarning(building)) return;
  Hub::SnappedCard->StampToTileNow();
  Hub::MarkedTile = Hub::GameScript->LastTilePlaced;
  menu.SetUpBuilding(building);
  menu.UnMarkMarkedObject();
}

/// Offers the buildings for the snapped lot. Escape may have put the card back in the frame of the press.
void ChooseBuilding(Menu_script&) {
  if (Hub::SnappedCard) Hub::GameMarkerScript->GoToBuildingSelect();
}

/// Rests the marked building, or wakes it if it rests.
void ToggleRest(Menu_script&) {
  const Ref<Tile_script> tile = Hub::MarkedTile;
  if (!tile || !tile->BuildingScript) return;
  tile->BuildingScript->Rest(!tile->BuildingScript->resting);
  Hub::GameMarkerScript->ShowRestButton(*tile);
}

/// Follows the marked tile's villager, boat or flock, as a double tap does.
void FollowMarked(Menu_script& menu) {
  if (Hub::MarkedTile) menu.ShowWorker();
}

struct InGameCommand {
  std::string_view button;
  void (*run)(Menu_script&);
  const char* sound = nullptr;
  const char* soundFolder = "";
};

constexpr InGameCommand kInGameCommands[] = {
    {"InGameMenu_Button", OpenInGameMenu, "Click"},
    {"Continue_Button", Resume, "Click"},
    {"Save_Button", [](Menu_script& menu) { ReportSave(menu, Save()); }, "Click"},
    {"SaveAndQuit_Button", SaveAndQuit, "Click"},
    {"MainMenu_Button", LeaveForMainMenu},
    {"Restart_Button", AskToRestart, "Click"},
    {"ConfirmRestartButton", [](Menu_script&) { Hub::GameScript->RestartLevel(); }, "Click"},
    {"AbandonGameButton", [](Menu_script& menu) { menu.ShowMenu("AbandonQuestionMenu"); }, "Click"},
    {"ConfirmAbandonGame", Abandon, "Click"},
    {"AutoComplete_Button", [](Menu_script& menu) { menu.ShowMenu("AutoCompleteQuestion"); }, "Click"},
    {"ConfirmAutoComplete_Button", AutoComplete, "Click"},
    {"Next Level", TryNextLevel},
    {"StarInfo_Button", ShowStarInfo, "Click"},
    {"ScorePanel", ToggleOverview},
    {"PointsOverview_Button", ExplainPoints, "Click"},
    {"MapView_Button", ShowMap, "Click"},
    {"CenterCastle_Button", [](Menu_script&) { Hub::CameraScript->ShowCastle(); }},
    {"ScreenshotView_Button", [](Menu_script&) { Hub::CameraScript->GoToScreenshotView(); }, "Click"},
    {"Screenshot", [](Menu_script&) { Hub::CameraScript->TakeScreenshot(); }},
    {"Deselector", DeselectAndZoomOut, "archive_1", "ClicksStuff"},
    {"Deselect", [](Menu_script& menu) { menu.UnMarkMarkedObject(); }},
    {"BuildMenu", ChooseBuilding},
    {"Disable", ToggleRest, "crunchy_click_2", "ClicksStuff"},
    {"MagnifyingGlass", FollowMarked, "Click"},
    {"BackToBuildingSelect", [](Menu_script&) { Hub::GameMarkerScript->BlinkOn(); }},
    {"NextBuilding", [](Menu_script&) { Hub::GameMarkerScript->NextBuilding(); }},
    {"PreviousBuilding", [](Menu_script&) { Hub::GameMarkerScript->PreviousBuilding(); }},
    {"RotateLeft", [](Menu_script& menu) { menu.RotateCard(-1); }, "crunchy_click_2", "ClicksStuff"},
    {"RotateRight", [](Menu_script& menu) { menu.RotateCard(1); }, "crunchy_click_2", "ClicksStuff"},
    {"DeckMenu_Button", [](Menu_script& menu) { menu.ShowMenu("Deck Additions Menu"); }},
    {"BibleMenuButton", [](Menu_script&) { Hub::BibleMenu->Toggle(); }, "Click"},
    {"CloseMenu_Button", CloseRealmMenu, "CloseMenu"},
};

}  // namespace

void Menu_script::RunInGameCommand(const std::string& press) {
  // A command may clear the press, which is the very text that came in.
  const std::string button = press;
  const auto command = std::ranges::find(kInGameCommands, button, &InGameCommand::button);
  if (command != std::end(kInGameCommands)) {
    command->run(*this);
    if (command->sound) PlayInGame(command->sound, command->soundFolder);
  } else if (button.starts_with(kBuild) && button != kBuild) {
    Build(*this, button.substr(kBuild.size()));
  } else if (button.starts_with(kGrow)) {
    SetCropTypeTo(button.substr(kGrow.size()));
  }
}

void Menu_script::RotateCard(int leftOrRightInt) {
  if (const Ref<Card_script> card = MarkedObject ? MarkedObject->Get<Card_script>() : SnappedCard) {
    card->SetRotation((card->RotationInt + leftOrRightInt + kSideCount) % kSideCount);
    if (card->snapped) {
      card->Unsnap();
      card->SnapToTile(card->SnappedToInt);
    }
  }
  CameraScript->ShowDeselector();
}

void Menu_script::GoToNextLevel() {
  Log("going to next level");
  GameScript->NextLevel();
}

}  // namespace hearthmere
