/*
 * Fills one button of the campaign menu with its level's stars, target, size and number. Start
 * gathers the pieces and moves two of them out under the menu, so from then on they are reached
 * only through the stored references. Campaign_script sets MyLevel and then calls Refresh, which
 * relies on Start having run.
 */
#include "scripts/Levels/ButtonLevelPlus_script.h"

#include "scripts/Game_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/Levels/StarInfo_script.h"

namespace hearthmere {
namespace {

enum LevelButtonChild { kStarRow, kIcon, kSize, kNumber, kHighscoreButton };
/// The plate's place once the number and the highscore button have moved out.
constexpr int kPlate = 3;
constexpr float kShownDepth = -0.1f;
constexpr float kIconScale = 0.4f, kCoinScale = 0.3f;
constexpr int kNumberTilt = 5, kHighscoreTilt = 3;

}  // namespace

REGISTER_COMPONENT(ButtonLevelPlus_script);

void ButtonLevelPlus_script::Start() {
  StarInfo = Self().Child(kStarRow).Get<StarInfo_script>();
  IconSprite = Self().Child(kIcon).Sprite();
  Arrow = Self().Child(kIcon).Child(0).Sprite();
  SizeText = Self().Child(kSize).Text();
  SizeTextShadow = Self().Child(kSize).Child(0).Text();
  Object& number = Self().Child(kNumber);
  NumberText = number.Text();
  NumberTextShadow = number.Child(0).Text();
  NumberTextShadow2 = number.Child(1).Text();
  // All pieces are fetched by index before any of them moves out, because each move shifts the
  // children behind it.
  HighscoreButton = Self().Child(kHighscoreButton);
  OrigName = Self().Name();
  // The level may not be assigned yet; Refresh shows the rating later in any case.
  if (MyLevel) ShowRating();

  // Under the menu, these two keep their size while the button is pressed.
  Object& menu = Require(menu::kCampaign);
  number.SetParent(menu);
  HighscoreButton->SetParent(menu);
}

void ButtonLevelPlus_script::Refresh() {
  ShowRating();
  ShowTarget();
  ShowNumber();
  Self().SetName(OrigName);
  // The plate was child 5 until Start moved children 3 and 4 away, and it is child 3 since.
  Self().Child(kPlate).Sprite().color = kWhite;
  HighscoreButton->SetLocalRotation(Random::Between(-kHighscoreTilt, kHighscoreTilt));
  // No longer a child of this button, so it has to be hidden on its own; the number simply becomes
  // empty text for a blank slot.
  HighscoreButton->SetLocalZ(MyLevel->IsBlank() ? depth::kHidden : 0);
  Self().SetLocalZ(MyLevel->IsBlank() ? depth::kHidden : kShownDepth);
}

int ButtonLevelPlus_script::GetLevelNumber() const {
  if (MyLevel->IsBlank()) return 0;
  int number = 0;
  // Counts the filled slots up to and including this level. If slots 10 and 11 are the only blank
  // ones before it, the level in slot 12 is number 11.
  for (const auto& level : GameScript->LevelList) {
    number += !level->IsBlank();
    if (level == MyLevel) break;
  }
  return number;
}

void ButtonLevelPlus_script::ShowRating() {
  const int rating = MyLevel->HowManyStarsUnlocked();
  // The scepter rating is a value of its own and shows as a full row of stars.
  StarInfo->Unlock(rating == kScepterRating ? StarInfo_script::kStarCount : rating);
}

void ButtonLevelPlus_script::ShowTarget() {
  const LevelInfo_script& record = *MyLevel->LevelInfo;
  IconSprite->sprite = IconsResources[FindIconInt(record.TargetItem)];
  IconSprite->Self().SetLocalScale(record.TargetItem == good::kCoin ? kCoinScale : kIconScale);
  Arrow->enabled = record.TargetType == target::kGain;
  SizeText->text = SizeTextShadow->text = record.SizeText();
}

void ButtonLevelPlus_script::ShowNumber() {
  // GetLevelNumber is stored on the level first, and the text and both shadows are then made from
  // that one value.
  MyLevel->Identifyer = GetLevelNumber();
  const std::string number = MyLevel->IsBlank() ? "" : std::to_string(MyLevel->Identifyer);
  NumberText->text = NumberTextShadow->text = NumberTextShadow2->text = number;
  NumberText->Self().SetLocalRotation(Random::Between(-kNumberTilt, kNumberTilt));
}

}  // namespace hearthmere
