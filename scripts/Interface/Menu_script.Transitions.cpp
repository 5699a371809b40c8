// The ways between a game, the main menu, the map selection and the credits.
#include "scripts/Interface/Menu_script.h"

#include "scripts/Economy/Treasury_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/MenuBackgroundAndAnimation_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/Interface/ScrollKeys.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Levels/Campaign_script.h"
#include "scripts/Levels/DeckMessage_script.h"
#include "scripts/Levels/FinalStarDisplay_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/Levels/LevelStarInfoScreen_script.h"
#include "scripts/Levels/LevelTitle_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/Levels/MapCreator_script.h"
#include "scripts/Routines.h"
#include "scripts/Sound/SoundMaker_script.h"
#include "scripts/Sound/Sounds.h"

namespace hearthmere {
namespace {

constexpr int kCreditsPageCount = 7;
constexpr Vec3 kMapSelectionBackdrop{0, 0, 600};

// The children of the main menu: three large buttons, two corners and the shade.
constexpr int kLargeButtons = 3;
constexpr int kCornerButtons = 2;
constexpr int kShade = 5;
constexpr float kButtonDepth = -0.5f;

constexpr Vec3 kNameTagAway{-100, 3.9f, -70};

// Awaited after FadeOutFullScreen, so that menus and maps are exchanged out of the player's sight.
Routine Blackness() {
  return Until([] { return Global_script::MenuBackgroundAndAnimation->fullScreenBlack; });
}

// The speed is a change of scale per second. The loop ends on exact equality, so it depends on
// MoveToward stopping at the goal without passing it.
Routine ScaleNameTag(Vec2 goal, float speed) {
  const Ref<Object> tag = Global_script::NameTag;
  while (tag->LocalScale() != goal) {
    tag->SetLocalScale(MoveToward(tag->LocalScale(), goal, speed * Time::Delta()));
    co_await EndOfFrame();
  }
}

}  // namespace

void Menu_script::GoToMainMenu() {
  Log("go to main menu");
  StartRoutine(routine::kGoToMainMenuCoroutine, GoToMainMenuCoroutine());
}

// Works in two halves. Before the blackout it ends the game and calls off a pending start or map
// creation, so that neither goes on during the fade. What the player can see is cleared and
// replaced only once the screen is black.
Routine Menu_script::GoToMainMenuCoroutine() {
  GameScript->gameInProgress = false;
  TreasuryScript->RevertCastleButton();
  DeckMessageScript->Clear();
  GameScript->CallOffStart();
  MapCreator->CallOff();
  MenuBackgroundAndAnimation->FadeOutFullScreen();
  co_await Blackness();

  LevelStarInfoScreen->Hide();
  CameraScript->focusing = false;
  UnMarkMarkedObject();
  CleanUp();
  CameraScript->HideUIElements();
  MenuBackgroundAndAnimation->InstantDarkFullScreen();
  MenuBackgroundAndAnimation->MakeMenuBackground("MainMenu");
  ShowMenu(menu::kMain);
  CameraScript->FadeInBackground();
  // The request is cleared as it is read, so it counts for one visit only. The campaign menu is
  // opened after the main menu.
  if (std::exchange(onToCampaignMenu, false)) {
    CampaignScript->RefreshCampaignMenu(true);
    ShowMenu(menu::kCampaign);
  }
  CameraScript->HideBottomButtons();
  co_await Seconds(0.5f);
  MenuBackgroundAndAnimation->FadeInFullScreen();
}

void Menu_script::GoToCreateMapMenu() {
  // The first press only queues the warning, and the next one goes on to the map. A player who
  // chose not to see the scroll again goes there directly.
  if (sandboxWarningshown || ScrollsManager->DoNotShowAgainList.Contains(scroll::kSandboxWarning)) {
    StartRoutine(routine::kGoToCreateMapMenuCoroutine, GoToCreateMapMenuCoroutine());
    return;
  }
  ScrollsManager->QueueTutorialMessage(scroll::kSandboxWarning, kDismissibleScroll);
  sandboxWarningshown = true;
}

Routine Menu_script::GoToCreateMapMenuCoroutine() {
  // Set first because the background below is taken from this level's info.
  LoadedLevel = MapCreator->CustomLevel;
  MenuBackgroundAndAnimation->FadeOutFullScreen();
  co_await Blackness();

  // This also shows the arrows that lead to another map.
  MapCreator->Create();
  MenuBackgroundAndAnimation->SetBackground(LoadedLevel->LevelInfo->LevelBackground);
  CameraScript->Background->SetLocalPosition(kMapSelectionBackdrop);
  ShowMenu(menu::kMapPicker);
  LevelTitleScript->Show();
  DeckMessageScript->Show();
  // The map was built before the picker's buttons came; it is shown in the room they leave.
  CameraScript->FramePreview();
  TouchBlocker->SetActive(true);
  MenuBackgroundAndAnimation->FadeInFullScreen();
  MapCreator->SetLevelInfoScript();
  LoadPrefix.clear();
}

void Menu_script::ShowCredits() { StartRoutine(routine::kCreditsCoroutine, CreditsCoroutine()); }

// Shows the pages as a queue of scrolls numbered 0 to 6 and waits until no scroll is left. Chimes
// from the finished game are stopped first, or they would sound over the credits music.
Routine Menu_script::CreditsCoroutine() {
  FinalStarDisplay->Clear();
  FinalStarDisplay->HideScoreThing();
  SoundMaker->StopSoundByString(sound::kChimes, sound::kFarewell);
  SoundMaker->StopSoundByString(sound::kChimes, sound::kMapFinishedAgain);
  SoundMaker->PlaySoundByString(sound::kMusic, sound::kCredits);
  MenuBackgroundAndAnimation->FadeOutBackground();
  ShowMenu("");
  co_await Seconds(1);

  for (int page = 0; page < kCreditsPageCount; ++page)
    ScrollsManager->QueueTutorialMessage(fmt::format("{}{}", scroll::kCredits, page), kPlainScroll);
  // The back key can close the last page too, which would leave an empty screen with no way on.
  co_await Until([] { return !ScrollsManager->InfoScroll->shown; });
  // ExitCredits stops this very routine, so nothing may be added after the call.
  ExitCredits();
}

void Menu_script::ExitCredits() {
  // Without this, a credits routine still waiting would see the scroll vanish and call ExitCredits
  // a second time.
  StopRoutine(routine::kCreditsCoroutine);
  StartRoutine(routine::kExitCreditsCoroutine, ExitCreditsCoroutine());
}

Routine Menu_script::ExitCreditsCoroutine() {
  ScrollsManager->ClearAllMessages();
  // Must precede GoToMainMenu, whose routine reads the flag; credits always lead to the main menu
  // itself.
  onToCampaignMenu = false;
  GoToMainMenu();
  // The credits faded the background out, and it is brought back only when the running fade has
  // ended.
  co_await Until([] { return !MenuBackgroundAndAnimation->fading; });
  MenuBackgroundAndAnimation->FadeInBackground();
}

void Menu_script::MainMenuShow() { StartRoutine(routine::kMainMenuShowCoroutine, MainMenuShowCoroutine()); }

Routine Menu_script::MainMenuShowCoroutine() {
  ShowMenu(menu::kMain);
  StartRoutine(routine::kFadeInBlackThing, FadeInBlackThing());
  // Held in a local reference, because OpenMenu may name another menu by the time the waits below
  // are over.
  const Ref<Object> menu = OpenMenu;
  for (int i = 0; i < kLargeButtons; ++i) menu->Child(i).SetZ(depth::kHidden);
  for (int i = 0; i < kCornerButtons; ++i) menu->Child(kLargeButtons + i).SetLocalZ(kButtonDepth);
  // The corner buttons stand at once, while the large ones follow about 0.15, 0.30 and 0.45
  // seconds after the start.
  for (int i = 0; i < kLargeButtons; ++i) {
    co_await Seconds(0.15f);
    menu->Child(i).SetLocalZ(kButtonDepth);
  }
}

Routine Menu_script::FadeInBlackThing() {
  const Ref<SpriteView> shade = Self().Child(menu::kMain).Child(kShade).Sprite();
  // Remembers the shade's alpha as the goal and sets it to 0 in one step. At 0.25 per second, an
  // alpha of 0.5 takes two seconds after the initial wait.
  const float full = std::exchange(shade->color.a, 0.0f);
  co_await Seconds(0.5f);
  while (shade->color.a < full) {
    shade->color.a = MoveToward(shade->color.a, full, 0.25f * Time::Delta());
    co_await EndOfFrame();
  }
}

Routine Menu_script::ShowNameTagCoroutine() {
  // The scale on entry is the goal, so it has to be read before the tag is shrunk to nothing.
  const Vec2 full = NameTag->LocalScale();
  NameTag->SetLocalScale(0);
  co_await ScaleNameTag(full, 10);
}

// Not a coroutine itself: it hands on the routine of ScaleNameTag for the caller to run.
Routine Menu_script::HideNameTagCoroutine() { return ScaleNameTag(Vec2(0), 8); }

// Moves the tag out of the way at once and leaves its scale untouched, unlike the routine above.
void Menu_script::HideNameTag() { NameTag->SetLocalPosition(kNameTagAway); }

float Menu_script::GetTextWidth(const TextMesh& mesh) { return mesh.Size().x; }

}  // namespace hearthmere
