// Shows and hides the pieces of the interface, by their depth alone.
#include "scripts/Interface/Camera_script.h"

#include "scripts/Board/CardHolder_script.h"
#include "scripts/Economy/FaithPointsPanel_script.h"
#include "scripts/Economy/ScorePanel_script.h"
#include "scripts/Game_script.h"
#include "scripts/Inventory/InventoryMenu_script.h"
#include "scripts/Levels/LevelTarget_script.h"
#include "scripts/Routines.h"

namespace hearthmere {
namespace {

// The children of the free menu icons.
constexpr int kMenuIcon = 0;
constexpr int kLightBulb = 3;

// The children of a bottom button.
constexpr int kSlotLabel = 0;
constexpr int kButtonPlaque = 1;

constexpr char kBlank[] = "Blank";
constexpr int kHudBlinks = 3;
constexpr float kHudBlinkSeconds = 0.33f;

// Fills one bottom button from a label that may hold several languages: the object's name takes
// the English part, whatever language its text is shown in.
void FillSlot(Object& slot, const std::string& label) {
  // The depth is local to the row, so a "Blank" slot stays out of sight even while
  // ShowBottomButtons brings the row forward; 0 lets the slot move with the row.
  slot.SetLocalZ(label == kBlank ? depth::kHidden : 0);
  slot.SetName(Game_script::LanguageCutout(label, language::kEnglish));
  SetTextWithShadow(slot.Child(kSlotLabel), Game_script::LanguageCutout(label));
}

}  // namespace

// Not the full reverse of HideUIElements: the bottom buttons, the menu arrows and the score
// overview stay away until their own calls bring them back.
void Camera_script::ShowUIElements() {
  // Only a game in play has its buttons: a screen closed during a start, over a finished map or after the
  // game has gone brings none back.
  if (gameStart || !GameScript->gameInProgress) return;
  InventoryMenu->Show();
  ShowFreeMenuIcons();
  if (GameScript->InCampaign()) InGameLevelTarget->Show();
  CardHolderScript->ShowCardHolder0();
  // FramesThePlayRoom reads this flag, so it has to change together with the cards.
  CardHolderScript->hidden = false;
  ScorePanel->Show();
  FaithPointsPanel->Show();
}

void Camera_script::HideUIElements() {
  HideFreeMenuIcons();
  CardHolderScript->HideInstant();
  InventoryMenu->Hide();
  InGameLevelTarget->Hide();
  CardHolderScript->HideCardHolder0();
  HideMenuSwitchButtons();
  ScorePanel->Hide();
  HideBottomButtons();
  ScorePanel->HideOverviewQuick();
  FaithPointsPanel->Hide();
}

void Camera_script::ShowFreeMenuIcons() {
  // ShowMenuIconOnly may have left the icon at a depth of its own; back at local 0 it moves with
  // its parent again.
  FreeMenuIcons->Child(kMenuIcon).SetLocalZ(0);
  FreeMenuIcons->SetZ(depth::kHud);
}

void Camera_script::HideFreeMenuIcons() {
  // Without this, an icon raised by ShowMenuIconOnly would stay in sight when its parent is
  // already hidden.
  FreeMenuIcons->Child(kMenuIcon).SetLocalZ(0);
  FreeMenuIcons->SetZ(depth::kHidden);
}

// Sets the icon's world depth, so it shows while its parent and the other icons stay hidden.
void Camera_script::ShowMenuIconOnly() { FreeMenuIcons->Child(kMenuIcon).SetZ(depth::kHud); }

// The bulb is switched by its active state, not by depth, so hiding and showing the icons keeps it
// on or off.
void Camera_script::LightBulbOn() { FreeMenuIcons->Child(kLightBulb).SetActive(true); }

void Camera_script::LightBulbOff() {
  FreeMenuIcons->Child(kLightBulb).SetActive(false);
  // A blink still running would otherwise light the bulb again.
  StopRoutine(routine::kBlinkLightBulbCoroutine);
}

void Camera_script::BlinkLightBulb() {
  StartRoutine(routine::kBlinkLightBulbCoroutine, BlinkLightBulbCoroutine());
}

// Each blink waits, turns the bulb off, waits and turns it on: 3 × 2 × 0.33 s, about 2 seconds,
// ending lit.
Routine Camera_script::BlinkLightBulbCoroutine() {
  Log("blink lightbulb");
  for (int blink = 0; blink < kHudBlinks; ++blink) {
    co_await Seconds(kHudBlinkSeconds);
    FreeMenuIcons->Child(kLightBulb).SetActive(false);
    co_await Seconds(kHudBlinkSeconds);
    LightBulbOn();
  }
}

void Camera_script::ShowMenuSwitchButtons() {
  PlaceMenuArrows();
  PrevMenuButton->SetZ(depth::kMenuArrows);
  NextMenuButton->SetZ(depth::kMenuArrows);
}

void Camera_script::HideMenuSwitchButtons() {
  HidePrevMenuButton();
  HideNextMenuButton();
}

void Camera_script::HideNextMenuButton() { NextMenuButton->SetZ(depth::kHidden); }
void Camera_script::HidePrevMenuButton() { PrevMenuButton->SetZ(depth::kHidden); }

void Camera_script::ShowDeselector() { Deselector->SetZ(depth::kMenu); }
// Letting go of what was marked under the points overview leaves the overview its way out.
void Camera_script::HideDeselector() {
  if (!ScorePanel->overviewShown) Deselector->SetZ(depth::kHidden);
}

void Camera_script::ShowBottomButtons(const std::string& buttonA, const std::string& buttonB) {
  FillSlot(BottomButtons->Child(0), buttonA);
  FillSlot(BottomButtons->Child(1), buttonB);
  BottomButtons->Child(0).Child(kButtonPlaque).Sprite().color = kWhite;
  BottomButtons->SetZ(depth::kBottomButtons);
}

void Camera_script::HideBottomButtons() { BottomButtons->SetZ(depth::kHidden); }

void Camera_script::ShowCreateGameHeader() { CreateGameHeader->SetZ(depth::kMenu); }
void Camera_script::HideCreateGameHeader() { CreateGameHeader->SetZ(depth::kHidden); }

void Camera_script::RefreshFPSCounterZPosition() {
  fpsCounter->SetZ(GameScript->fpsCounterOnInt == 1 ? depth::kMenu : depth::kHidden);
}

}  // namespace hearthmere
