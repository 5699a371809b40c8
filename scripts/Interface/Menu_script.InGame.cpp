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
#include "scripts/Interface/Menus.h"
#include "scripts/Interface/MessageToPlayerSystem_script.h"
#include "scripts/Interface/PressIndex.h"
#include "scripts/Interface/ScrollKeys.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Interface/SinusScaler_script.h"
#include "scripts/Levels/AchievementManager_script.h"
#include "scripts/Levels/LevelStarInfoScreen_script.h"
#include "scripts/Sound/SoundMaker_script.h"
#include "scripts/Sound/Sounds.h"
#include "scripts/StoreKeys.h"
#include "scripts/TileAndCard/Card_script.h"
#include "scripts/TileAndCard/Tile_script.h"

namespace hearthmere {
namespace {

using Hub = Global_script;

constexpr float kNoticeTime = 3;
constexpr float kIconShadowAlpha = 0.2f;
// The underscore parts the English text from the German one, and here both halves read the same.
constexpr char kGameOverNotice[] = "Game Over_Game Over";

// Takes the sound first and the folder second, the reverse of PlaySoundByString, so that the
// folder can be left out.
void PlayInGame(const char* sound, const char* folder = "") {
  Hub::SoundMaker->PlaySoundByString(folder, sound);
}
void PlayFarewell() { PlayInGame(sound::kFarewell, sound::kChimes); }
void Notify(const char* text) { Hub::MessageToPlayerSystem->ShowMessageForSeconds(text, kNoticeTime); }

// Clears the board of anything half done before the menu covers it. The game over state picks the
// menu, and Resume is the way back from either one.
void OpenInGameMenu(Menu_script& menu) {
  Hub::ScorePanel->HideOverview();
  // The card is reached through MarkedObject, so it goes back to its holder before the mark is
  // taken off. The type is tested first because other objects can be marked too.
  if (Hub::MarkedObject && Hub::MarkedObjectIsType == "Card") {
    Hub::MarkedObject->Get<Card_script>()->ReturnToHolderFast();
  }
  menu.UnMarkMarkedObject();
  Hub::CameraScript->HideUIElements();
  // The menu says it under its own heading, and the notice would lie across its buttons in landscape.
  if (Hub::GameScript->gameOver) Hub::MessageToPlayerSystem->DeleteMessage();
  menu.ShowMenu(Hub::GameScript->gameOver ? menu::kInGameGameOver : menu::kInGame);
}

/// Back to the board. After a lost game the notice stays with it, and the pause button leads on.
void Resume(Menu_script& menu) {
  menu.Continue();
  // OpenInGameMenu deleted the notice of a lost game, so it is put up again here, without delay
  // and without a time limit.
  if (Hub::GameScript->gameOver) {
    Hub::MessageToPlayerSystem->ShowMessagePermamentlyAfterSeconds(kGameOverNotice, 0);
  }
}

/// Goes back to the game and tells the player how the save went.
void ReportSave(Menu_script& menu, bool saved) {
  // A finished game has nothing to continue, so the menu stays open and only the notice appears.
  if (!Hub::GameScript->gameFinished) menu.Continue();
  Notify(saved ? "Game saved._Spiel gespeichert."
               : "The game could not be saved._Das Spiel konnte nicht gespeichert werden.");
}

bool Save() { return Hub::GameScript->SaveGame(Hub::GameScript->SlotPrefix()); }

// Leaves only when the save has succeeded. On failure ReportSave returns the player to the game
// with a notice, so the unsaved progress is not dropped on the way out.
void SaveAndQuit(Menu_script& menu) {
  if (!Save()) return ReportSave(menu, false);
  PlayFarewell();
  menu.GoToMainMenu();
}

// While a scroll is shown, the press closes it, and only the start screen's scroll lets the same
// press go on to the main menu. The cancel sound belongs to that last path alone, which is why the
// table row names no sound.
void LeaveForMainMenu(Menu_script& menu) {
  InfoScroll_script& scroll = *Hub::ScrollsManager->InfoScroll;
  if (scroll.shown) {
    // Read before Hide, so the choice rests on the scroll as the player saw it, whatever hiding
    // does to the flag.
    const bool startScreen = scroll.gameStartScreen;
    scroll.Hide();
    if (!startScreen) return;
    Log("Got Ya");
  }
  menu.GoToMainMenu();
  PlayInGame(sound::kCancel);
}

// A lost game restarts at once, since there is no running game to lose. Otherwise the question
// opens, and its ConfirmRestartButton does the restart. Achievements are saved on both paths.
void AskToRestart(Menu_script& menu) {
  if (Hub::GameScript->gameOver) {
    Hub::GameScript->RestartLevel();
  } else {
    menu.ShowMenu(menu::kRestartQuestion);
  }
  Hub::AchievementManager->SaveAchievements();
}

// Sets the existence flag of the current slot to 0, under the same prefix that Save uses. The flag
// is all that is changed in the slot here.
void Abandon(Menu_script& menu) {
  Storage().SetInt(key::GameExists(Hub::GameScript->SlotPrefix()), 0);
  Hub::AchievementManager->SaveAchievements();
  menu.GoToMainMenu();
  PlayFarewell();
}

void AutoComplete(Menu_script&) {
  Hub::GameScript->churchActive = false;
  Hub::GameScript->AutoComplete();
}

// The sound depends on nextLevelAvailable, which UpdateNextLevelButton sets, so it is played here
// and not by the table row.
void TryNextLevel(Menu_script& menu) {
  PlayInGame(menu.nextLevelAvailable ? sound::kClick : sound::kCancel);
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
  Hub::ScrollsManager->InfoScroll->SetByString(scroll::kPointsOverview, 0);
  Hub::ScrollsManager->InfoScroll->Show();
}

void ShowMap(Menu_script&) {
  Hub::CameraScript->showTurnsLeftMessage = true;
  Hub::CameraScript->MapView();
}

// Goes further than the plain Deselect row, which only takes off the mark: the overview, the zoom
// and the game marker return to their resting state as well.
void DeselectAndZoomOut(Menu_script& menu) {
  menu.UnMarkMarkedObject();
  Hub::ScorePanel->HideOverview();
  Hub::CameraScript->ZoomToDefault();

  // The marker keeps its look between uses, so the scaling, the icon's tint and its shadow have to
  // be put back one by one. Clearing buildingSelectionShown matches what SetUpBuilding does after
  // a purchase.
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

// Ties the name of a button to its action. The action is a plain function pointer, so a lambda in
// the table must capture nothing and reaches its menu through the parameter.
struct InGameCommand {
  const char* button;
  void (*run)(Menu_script&);
  // Null means that no sound follows the action, either because the button is silent or because
  // the action plays its own.
  const char* sound = nullptr;
  const char* soundFolder = "";
};

// The names must match those of the button objects. RenameInGameButton turns one button into
// AutoComplete_Button or Restart_Button, so both need a row. Actions that cannot be taken back use
// two rows: the first opens a question and the second, with Confirm in its name, carries it out.
constexpr InGameCommand kInGameCommands[] = {
    {"InGameMenu_Button", OpenInGameMenu, sound::kClick},
    {"Continue_Button", Resume, sound::kClick},
    {"Save_Button", [](Menu_script& menu) { ReportSave(menu, Save()); }, sound::kClick},
    {"SaveAndQuit_Button", SaveAndQuit, sound::kClick},
    {"MainMenu_Button", LeaveForMainMenu},
    {"Restart_Button", AskToRestart, sound::kClick},
    {"ConfirmRestartButton", [](Menu_script&) { Hub::GameScript->RestartLevel(); }, sound::kClick},
    {"AbandonGameButton", [](Menu_script& menu) { menu.ShowMenu(menu::kAbandonQuestion); }, sound::kClick},
    {"ConfirmAbandonGame", Abandon, sound::kClick},
    {"AutoComplete_Button", [](Menu_script& menu) { menu.ShowMenu(menu::kAutoCompleteQuestion); },
     sound::kClick},
    {"ConfirmAutoComplete_Button", AutoComplete, sound::kClick},
    {"Next Level", TryNextLevel},
    {"StarInfo_Button", ShowStarInfo, sound::kClick},
    {"ScorePanel", ToggleOverview},
    {"PointsOverview_Button", ExplainPoints, sound::kClick},
    {"MapView_Button", ShowMap, sound::kClick},
    {"CenterCastle_Button", [](Menu_script&) { Hub::CameraScript->ShowCastle(); }},
    {"ScreenshotView_Button", [](Menu_script&) { Hub::CameraScript->GoToScreenshotView(); }, sound::kClick},
    {"Screenshot", [](Menu_script&) { Hub::CameraScript->TakeScreenshot(); }},
    {"Deselector", DeselectAndZoomOut, sound::kScrollAway, sound::kClicks},
    {"Deselect", [](Menu_script& menu) { menu.UnMarkMarkedObject(); }},
    {"DeckMenu_Button", [](Menu_script& menu) { menu.ShowMenu(menu::kDeckAdditions); }},
    {"BibleMenuButton", [](Menu_script&) { Hub::BibleMenu->Toggle(); }, sound::kClick},
    {"CloseMenu_Button", CloseRealmMenu, sound::kCloseMenu},
};

}  // namespace

std::vector<std::pair<std::string, PressIndex::Handler>> Menu_script::InGamePresses() {
  std::vector<std::pair<std::string, PressIndex::Handler>> presses;
  for (const InGameCommand& command : kInGameCommands) {
    // The capture refers to the table row itself, not to a loop copy. The table has static
    // storage, so the handlers may outlive this call; a table local to the function would leave
    // them dangling.
    presses.emplace_back(command.button, [&command] {
      // The menu is looked up at the press instead of being captured, so the handler works on
      // whichever menu the global names at that time.
      command.run(*Hub::MenuScript);
      // The sound comes after the action, so an action that plays its own sound is heard first.
      if (command.sound) PlayInGame(command.sound, command.soundFolder);
    });
  }
  return presses;
}

// Turns the marked object's card, or the snapped card when nothing is marked. While something is
// marked, SnappedCard is not considered.
void Menu_script::RotateCard(int leftOrRightInt) {
  if (const Ref<Card_script> card = MarkedObject ? MarkedObject->Get<Card_script>() : SnappedCard) {
    // A remainder of a negative number is negative in C++, so kSideCount is added first: from
    // rotation 0 a step of -1 gives kSideCount - 1. This holds for steps down to -kSideCount.
    card->SetRotation((card->RotationInt + leftOrRightInt + kSideCount) % kSideCount);
    // A snapped card is taken off and set on the same tile again, so that the snap is worked out
    // with the new rotation. SnappedToInt is read after Unsnap, which therefore has to leave it
    // unchanged.
    if (card->snapped) {
      card->Unsnap();
      card->SnapToTile(card->SnappedToInt);
    }
  }
  CameraScript->ShowDeselector();
}

// Does not look at nextLevelAvailable itself; TryNextLevel tests it before calling.
void Menu_script::GoToNextLevel() {
  Log("going to next level");
  GameScript->NextLevel();
}

}  // namespace hearthmere
