// Turns the back key and a controller into presses.
#include "scripts/Interface/ButtonInput_script.h"

#include "scripts/Board/Board_script.h"
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Economy/HighscoreManager_script.h"
#include "scripts/Economy/RegencyMenu_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Button_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/MenuBackgroundAndAnimation_script.h"
#include "scripts/Interface/MenuGO_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Levels/DeckMessage_script.h"
#include "scripts/Levels/LevelStarInfoScreen_script.h"
#include "scripts/Levels/LevelTitle_script.h"
#include "scripts/Routines.h"
#include "scripts/TileAndCard/Tile_script.h"
#include "scripts/_NPC/GlobalNavigationController_script.h"

namespace hearthmere {
namespace {

using Direction = MenuGO_script::Direction;

// An axis counts as pushed only beyond this value; exactly 0.1 is still rest, in the early return
// of CheckAnalogueSticks as in its loop.
constexpr float kDeadZone = 0.1f;
constexpr float kActivationDelay = 0.1f;
/// Longer than any repeat delay, so that a fresh push moves at once.
constexpr float kRestedTimer = 1;

// The sign turns both directions of an axis into one comparison: an axis at -0.6 with sign -1
// gives 0.6, which passes the dead zone, while the entry with sign 1 fails. The delay is in
// seconds.
struct StickMove {
  const char* axis;
  float sign;
  float repeatDelay;
  void (ButtonInput_script::*move)();
};

/// The first that applies wins, so a diagonal push moves up or down.
constexpr std::array kStickMoves = {
    StickMove{"Vertical", -1, 0.3f, &ButtonInput_script::ButtonMenuDown},
    StickMove{"Vertical", 1, 0.3f, &ButtonInput_script::ButtonMenuUp},
    StickMove{"Horizontal", -1, 0.3f, &ButtonInput_script::ButtonMenuLeft},
    StickMove{"Horizontal", 1, 0.5f, &ButtonInput_script::ButtonMenuRight},
};

constexpr std::array<std::string_view, 4> kRealmMenus = {menu::kCastle, menu::kTreasury, menu::kRegency,
                                                         menu::kBible};

const char* Spelled(bool flag) { return flag ? "True" : "False"; }

// Null when no menu is open, so callers test the result before they use it.
Ref<MenuGO_script> OpenNavigation() {
  const Ref<Object> menu = Global_script::MenuScript->OpenMenu;
  return menu ? menu->Get<MenuGO_script>() : nullptr;
}

void MoveGlow(Direction direction) {
  if (const auto navigation = OpenNavigation()) navigation->Move(direction);
}

/// Runs only if the request to quit was not heeded.
Routine ReportRefusedQuit() {
  co_await NextFrame();
  Log("Could not shut down");
}

}  // namespace

// Update reads the input once a frame. The stick moves the glow of the open menu, and Fire1
// publishes the name of the glowing button. Escape and Fire2 share ESCButton, which either
// publishes the name of a fitting button or undoes something directly. Published names go through
// Button_script::PublishPress into UIButtonPress, so they are handled like a tap.
REGISTER_COMPONENT(ButtonInput_script);

void ButtonInput_script::Update() {
  ReadDebugKeys();
  // controllerInput stays false during the delay, so without the IsRunning test each further frame
  // of controller use would start the routine again.
  if (!controllerInput && Input::ControllerUsed() && !IsRunning(routine::kActivateWithDelay))
    ActivateControllerInput();
  // A fade to black holds keys and controller off as it does the pointer.
  if (MenuBackgroundAndAnimation->FullScreenBoxCollider->enabled) return;
  // Read whether or not controller mode is on, so the back key works for players without a
  // controller.
  if (Input::KeyDown("Escape")) ESCButton();
  if (controllerInput) ReadController();
}

void ButtonInput_script::ReadDebugKeys() {
  if (Input::KeyDown("G")) {
    Log("full wheat fields on finish...");
    GameScript->growFullWheatOnFinish = false;
  }
  if (Input::KeyDown("B")) {
    Log("making beautiful");
    BoardScript->MakeBeautiful();
  }
  // Only the keys below depend on pcVersion; they write to the log and change nothing.
  if (!pcVersion) return;
  for (const char* key : {"W", "A", "S", "D"}) {
    if (Input::KeyDown(key)) Log("{} pressed - Situation = {}", key, Situation);
  }
}

void ButtonInput_script::ReadController() {
  const Ref<MenuGO_script> navigation = OpenNavigation();
  // Menus hide buttons while they are open, and a hidden one must not be pressed.
  if (navigation) navigation->HighlightCurrentButton();
  // Comes before Fire1 is read, so a move and a press in the same frame use CurrentButton as it
  // stands after the move.
  CheckAnalogueSticks();
  // A press that comes with the pointer is left out, so that a click is not also sent to the
  // glowing button.
  if (Input::KeyDown("Fire1") && !Input::PointerDown(0) && !Input::PointerDown(1)) {
    Log("Fire Button 1");
    if (navigation && navigation->CurrentButton) Publish(navigation->CurrentButton->Self().Name());
  }
  if (Input::KeyDown("Fire2")) ESCButton();
}

void ButtonInput_script::CheckAnalogueSticks() {
  if (std::abs(Input::Axis("Vertical")) <= kDeadZone && std::abs(Input::Axis("Horizontal")) <= kDeadZone) {
    TimerA = kRestedTimer;
    return;
  }
  Log("Left Analogue Stick used");
  TimerA += Time::Delta();
  for (const StickMove& stick : kStickMoves) {
    // No break is needed: a move sets TimerA to 0, so the later entries fail their delay test in
    // this frame. A fresh push to the right starts above 1 second and moves at once; held, it
    // moves again after more than 0.5 seconds, the other directions after more than 0.3.
    if (Input::Axis(stick.axis) * stick.sign <= kDeadZone || TimerA <= stick.repeatDelay) continue;
    (this->*stick.move)();
    TimerA = 0;
  }
}

void ButtonInput_script::ButtonMenuDown() { MoveGlow(Direction::kDown); }
void ButtonInput_script::ButtonMenuUp() { MoveGlow(Direction::kUp); }
void ButtonInput_script::ButtonMenuLeft() { MoveGlow(Direction::kLeft); }
void ButtonInput_script::ButtonMenuRight() { MoveGlow(Direction::kRight); }

void ButtonInput_script::ActivateControllerInput() {
  StartRoutine(routine::kActivateWithDelay, ActivateWithDelay());
}

Routine ButtonInput_script::ActivateWithDelay() {
  co_await Seconds(kActivationDelay);
  // Set only after the wait, because from here on Update calls ReadController and Fire1 begins to
  // press buttons.
  controllerInput = true;
  HighLightButtonZero();
  Log("Cotroller Input activated");
}

void ButtonInput_script::HighLightButtonZero() {
  if (const auto navigation = OpenNavigation()) navigation->Select(navigation->DefaultButton);
}

void ButtonInput_script::Publish(const std::string& name) {
  ClickToSend = name;
  StartRoutine(routine::kSendClick, SendClick());
}

// An ordinary function, not a coroutine: it reads ClickToSend at the call, and PublishPress takes
// the name by value. A later Publish that overwrites the field does not change a press already
// under way.
Routine ButtonInput_script::SendClick() { return Button_script::PublishPress(ClickToSend); }

void ButtonInput_script::ESCButton() {
  Log("ESC-Button pressed. OpenMenu = {}, hasBackButton = {}, infoscrollOn = {}questionmarkOn = {}",
      MenuScript->OpenMenuString, Spelled(MenuScript->hasBackButton),
      Spelled(ScrollsManager->InfoScroll->shown), Spelled(MenuScript->questionmarkOn));
  // LeaveView is tried only if LeaveMenu found nothing, and each takes a single branch, so one
  // press goes back one step. The cases below are reached only when both return false.
  if (LeaveMenu() || LeaveView()) return;

  const std::string& open = MenuScript->OpenMenuString;
  // During the intro and the credits no menu is open either, but there is no game to pause.
  if (open.empty() && GameScript->gameInProgress && !GameScript->mapView) {
    Publish("InGameMenu_Button");
  } else if (open == menu::kMain) {
    App::Quit();
    StartRoutine(routine::kReportRefusedQuit, ReportRefusedQuit());
  }
}

// The order of the tests decides what counts as being in front, and the first match takes the
// press. A shown scroll does not take it in the glossary, where the later tests decide instead.
bool ButtonInput_script::LeaveMenu() {
  const std::string& open = MenuScript->OpenMenuString;
  if (MenuScript->questionmarkOn) {
    CardHolderScript->DisableAllQuestionmarks();
  } else if (ScrollsManager->InfoScroll->shown && open != menu::kGlossary) {
    Publish("09 Close_Button");
  } else if (MenuScript->hasBackButton || open == menu::kScreenshotView) {
    Publish("Back_Button");
  } else if (open == menu::kGameStart) {
    Publish("MainMenu_Button");
  } else if (open == menu::kRegency && RegencyMenu->ReadyForPairingGood) {
    // The regency is also in kRealmMenus, so this case has to come first: the press drops the
    // waiting good and leaves the menu open.
    RegencyMenu->ClearReadyForPairingGood();
  } else if (Contains(kRealmMenus, open)) {
    Publish("CloseMenu_Button");
  } else if (HighscoreManager->scoreboardOn) {
    Publish("CloseScoreboard_Button");
  } else {
    return false;
  }
  return true;
}

// The map view can be left only once its status is "Reached". Before that the later tests are
// tried, and if none applies the press does nothing, since ESCButton opens the game menu only
// outside the map view.
bool ButtonInput_script::LeaveView() {
  if (GameScript->mapView && CameraScript->MapViewStatus == "Reached" && GameScript->gameInProgress) {
    Log("called here");
    // The camera goes to the first castle in the list, so the list must not be empty here.
    CameraScript->ZoomInToDefaultOnTransform(
        Tiles[GlobalNavigationController->CastleTileIntList.front()]->Self());
    CameraScript->ShowUIElements();
  } else if (SnappedCard || MarkedObjectIsType == "Tile") {
    UnMarkMarkedObject();
  } else if (MenuScript->OpenMenuString == menu::kInGame) {
    Publish("Continue_Button");
  } else if (LevelStarInfoScreen->shown) {
    // Stopped before the hiding, so that the routine does not go on working with a screen that is
    // already gone.
    LevelStarInfoScreen->StopRoutine(routine::kShowUntilMouseClickCoroutine);
    LevelStarInfoScreen->Hide();
    LevelTitleScript->Hide();
    DeckMessageScript->Hide();
    CameraScript->ShowUIElements();
  } else {
    return false;
  }
  return true;
}

}  // namespace hearthmere
