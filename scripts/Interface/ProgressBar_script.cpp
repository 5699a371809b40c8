// The fill of a bar.
#include "scripts/Interface/ProgressBar_script.h"

#include "scripts/Game_script.h"
#include "scripts/Interface/ColorHolder_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Inventory/InventoryPlate_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/Levels/LevelTarget_script.h"

namespace hearthmere {
namespace {

constexpr char kTargetBar[] = "02 LevelTargetBar";
constexpr char kAchievementBar[] = "AchievementsBar";

// In widths of the parent per second.
constexpr float kTargetSpeed = 1;
constexpr float kGainSpeed = 2;
constexpr float kAchievementSpeed = 2.5f;

constexpr float kAchievementBarX = 0.0139f;
constexpr float kInventoryAlpha = 0.85f;

}  // namespace

REGISTER_COMPONENT(ProgressBar_script);

// Owners use their bars in their own start steps, so the bar is ready before any of those.
void ProgressBar_script::Configure(Fields&) {
  // Only the sprite and the resting position are taken here; the full width comes later from
  // SetWidth or one of the Init methods.
  Bar = Self().Get<SpriteView>();
  DefaultX = Self().Name() == kAchievementBar ? kAchievementBarX : Self().LocalXY().x;
  SetUpdating(false);
}

void ProgressBar_script::Update() {
  const float width = Self().LocalScale().x;
  const bool isTargetBar = Self().Name() == kTargetBar && MenuScript->LoadedLevel;
  // SetPercent switches updating on, and this switches it off again at the target. Bars with other
  // names stop here at once, so only SetPercentInstant moves their fill. The level target bar also
  // stops while no level is loaded, since the speed below depends on the level's info.
  if (width == WidthTarget || !(isTargetBar || Self().Name() == kAchievementBar)) {
    changing = false;
    return SetUpdating(false);
  }

  float speed = kAchievementSpeed;
  if (isTargetBar) speed = Game_script::LoadedInfo().TargetType == target::kGain ? kGainSpeed : kTargetSpeed;
  const float next = MoveToward(width, WidthTarget, speed * Time::Delta());
  CurrentPercent = next / WidthMax;
  // After a switch of mode the owner has taken over, so the step computed for the old mode is not
  // drawn.
  if (isTargetBar && SwitchScepterMode()) return;
  changing = true;
  SetFill(next);
}

bool ProgressBar_script::SwitchScepterMode() {
  LevelTarget_script& owner = *MyLevelTarget;
  // Without this, a bar that enters scepter mode and grows from a low fill would fall straight
  // back out of it.
  const bool shrinking = WidthTarget < Self().LocalScale().x;
  // The percentage can pass 1 only because SetPercent leaves the factor uncapped outside scepter
  // mode. Exactly 1 does not switch.
  if (!owner.scepterMode && CurrentPercent > 1) {
    owner.GoToScepterMode();
  } else if (owner.scepterMode && shrinking && CurrentPercent <= owner.ThreeStarsPercent) {
    owner.RevertToScepterOff();
  } else {
    return false;
  }
  return true;
}

void ProgressBar_script::SetFill(float width) {
  Self().SetLocalScale({width, Self().LocalScale().y});
  // Scaling works around the centre, so the centre moves along to hold the left edge still. With
  // WidthMax 4, DefaultX 0 and width 1, x is 0 - 2 + 0.5 = -1.5, and the left edge stays at -2.
  Self().SetLocalX(DefaultX - WidthMax / 2 + width / 2);
}

void ProgressBar_script::InitInventoryBar() {
  // Taken once only: after the first fill the scale is the width of the fill and no longer that of
  // the full bar.
  if (WidthMax == 0) WidthMax = Self().LocalScale().x;
  Bar->color = ColorHolder->GetColor(MyInventoryPlate->MyIconString).WithAlpha(kInventoryAlpha);
}

void ProgressBar_script::InitAchievementBar() {
  if (WidthMax == 0) WidthMax = Self().LocalScale().x;
  SetPercentInstant(0);
  Bar->color = ColorHolder->GetColor(good::kGold);
}

void ProgressBar_script::SetWidth(float newWidth) {
  // The fill's scale is local, so the parent's world scale is divided out: 6 world units under a
  // parent scaled by 2 give 3.
  WidthMax = newWidth / Self().Parent()->Scale().x;
  SetPercentInstant(0);
}

void ProgressBar_script::SetPercentInstant(float factor) {
  // The target moves along with the fill, so a later Update finds nothing left to do.
  WidthTarget = std::min(factor, 1.0f) * WidthMax;
  SetFill(WidthTarget);
}

void ProgressBar_script::SetPercent(float factor) {
  const bool capped = MyAchievement || (MyLevelTarget && MyLevelTarget->scepterMode);
  WidthTarget = (capped ? std::min(factor, 1.0f) : factor) * WidthMax;
  SetUpdating(true);
}

float ProgressBar_script::GetLocalX(float factor) const {
  return WidthMax * factor + DefaultX - WidthMax / 2;
}

void ProgressBar_script::RefreshInventory() {
  if (!MyInventoryPlate) return;
  const std::string& good = MyInventoryPlate->MyIconString;
  const float capacity = InventoryAndStatistics->GetStorageMax(good);
  // The float capacity keeps the fraction, so 30 of 40 gives 0.75. A good without storage shows an
  // empty bar instead of dividing by zero.
  SetPercentInstant(capacity > 0 ? InventoryAndStatistics->GetInventoryCount(good) / capacity : 0);
}

}  // namespace hearthmere
