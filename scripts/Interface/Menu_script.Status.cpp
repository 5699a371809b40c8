// The buttons whose look or command follows the player's progress.
#include "scripts/Interface/Menu_script.h"

#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/Levels/AchievementManager_script.h"
#include "scripts/Levels/Campaign_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/Levels/RewardsManager_script.h"

namespace hearthmere {
namespace {

constexpr float kGiftRowInPortrait = -3.6f;
constexpr Color kLockedTint{0.8f, 0.8f, 0.8f, 1};

// Child indexes.
constexpr int kGiftCount = 1;
constexpr int kSlotPlaque = 1;
// The in-game menu's button that switches between restart and autocomplete.
constexpr int kChangingButton = 2;
constexpr int kChangingLabel = 1;

}  // namespace

// Hides both gift buttons first and then shows one at most. The bonus gift takes precedence over
// ordinary rewards.
void Menu_script::UpdateGiftButton() {
  Object& gift = Require("Gift_Button");
  if (!landscape) {
    gift.SetLocalXY({0, kGiftRowInPortrait});
    Require("Gift_Button2").SetLocalXY({0, kGiftRowInPortrait});
  }
  HideGiftButton();
  HideBonusGiftButton();
  if (AchievementManager->CampaignFinished == 1 && RewardsManager->BonusRewardCollected == 0) {
    ShowBonusGiftButton();
    // Leaves before the count, so RewardsNotCollected keeps its earlier value while the bonus gift
    // waits.
    return;
  }
  // With 5 rewards unlocked and 3 done, the label reads x2. A single waiting reward shows the
  // button without a number, and none leaves it hidden.
  const int waiting = RewardsManager->TotalNumberOfRewardsUnlocked() - RewardsManager->NumberOfRewardsDone;
  RewardsManager->RewardsNotCollected = waiting;
  SetTextWithShadow(gift.Child(kGiftCount), waiting > 1 ? fmt::format("x{}", waiting) : "");
  if (waiting > 0) ShowGiftButton();
}

// The four methods below show and hide by depth alone, so a hidden button stays active and can
// still be found and changed.
void Menu_script::ShowGiftButton() { Require("Gift_Button").SetLocalZ(0); }
void Menu_script::HideGiftButton() { Require("Gift_Button").SetLocalZ(depth::kHiddenMenu); }
void Menu_script::ShowBonusGiftButton() { Require("Gift_Button2").SetLocalZ(0); }
void Menu_script::HideBonusGiftButton() { Require("Gift_Button2").SetLocalZ(depth::kHiddenMenu); }

void Menu_script::UpdateNextLevelButton() {
  const Ref<Object> button = Find("Next Level");
  if (!button) return;
  // Set only once the button is found; without one, the earlier value stands. TryNextLevel relies
  // on this flag.
  nextLevelAvailable = true;
  if (LoadedLevel->Identifyer == campaign::kLevelCount) {
    CameraScript->ShowBottomButtons("Credits_Credits", "Blank");
    // The test for 0 lets the campaign be finished only once, however often its last level is
    // reached again.
    if (AchievementManager->CampaignFinished == 0) FinishCampaign();
  } else if (CampaignScript->HighestUnlockedLevel() <= LoadedLevel->Identifyer) {
    // Reached when the highest unlocked level is not beyond this one: on level 4 with 4 as the
    // highest the button is locked, on level 3 it stays open.
    button->Child(kSlotPlaque).Sprite().color = kLockedTint;
    nextLevelAvailable = false;
  }
}

void Menu_script::FinishCampaign() {
  // Set before UpdateGiftButton, which reads it to decide on the bonus gift, and before the save,
  // which comes last.
  AchievementManager->CampaignFinished = 1;
  AchievementManager_script::AnnounceGift();
  UpdateGiftButton();
  AchievementManager->SaveAchievements();
}

void Menu_script::ChangeInGameMenuButtonToAutoComplete() {
  if (RenameInGameButton("AutoComplete_Button", "Autocomplete_Autom. beenden"))
    Log("Autocomplete Option now available!");
}

void Menu_script::ChangeInGameMenuButtonToRestart() {
  if (RenameInGameButton("Restart_Button", "Restart_Neu starten")) Log("InGameMenu reset to default");
}

// Finds the button by its place, because its name is what changes. The name also selects the
// command in kInGameCommands, so renaming changes what a press does. Returns false if the name
// already fits, which keeps the callers from logging again.
bool Menu_script::RenameInGameButton(const std::string& name, const std::string& label) {
  Object& button = Self().Child(menu::kInGame).Child(kChangingButton);
  if (button.Name() == name) return false;
  button.SetName(name);
  SetTextWithShadow(button.Child(kChangingLabel), Game_script::LanguageCutout(label));
  return true;
}

}  // namespace hearthmere
