/*
 * Runs one achievement tile: its texts, its answer to a tap and its change from locked to
 * unlocked. The manager calls ActivateAnimation and waits for `animating` to fall; meanwhile the
 * routine fills the bar, changes the look through Activate and has the manager recount. Loading
 * calls Activate directly and skips the animation. ShowLook sets the flag, the two looks and the
 * colour together.
 */
#include "scripts/Levels/Achievement_script.h"

#include "scripts/Interface/ProgressBar_script.h"
#include "scripts/Levels/AchievementManager_script.h"
#include "scripts/Routines.h"

namespace hearthmere {
namespace {

enum AchievementChild { kUnlockedLook, kLockedLook, kBarHolder };
constexpr std::array kLanguages{language::kEnglish, language::kGerman, language::kKorean, "ES", "NL", "ID"};
constexpr float kFillSeconds = 0.432f, kBarPauseSeconds = 0.05f, kSwellSeconds = 0.15f;
constexpr float kSwell = 1.1f;

}  // namespace

REGISTER_COMPONENT(Achievement_script);

void Achievement_script::Configure(Fields& fields) {
  fields.Read("Target", Target);
  for (const char* language : kLanguages) {
    int number = 0;
    // Indexing creates an entry for each listed language even if its lines stay empty, so the
    // fallback to English in Description is for languages outside the list.
    for (std::string& line : InfoLines[language])
      fields.Read(fmt::format("Info{}Line{}", language, ++number), line);
  }
}

void Achievement_script::Start() {
  DefaultBackgroundColor = Self().Sprite().color;
  HighlightedColor = {0.8f, 0.8f, 0.8f, DefaultBackgroundColor.a};
  // The third child holds the bar; a tile without one keeps MyProgressBar null.
  if (Self().ChildCount() <= kBarHolder) return;
  MyProgressBar = Self().Child(kBarHolder).Child(0).Get<ProgressBar_script>();
  MyProgressBar->MyAchievement = this;
  MyProgressBar->InitAchievementBar();
}

void Achievement_script::OnRelease() {
  if (AchievementManager->InfoShownForThisAchievement == this) {
    AchievementManager->HideAchievementInfo();
  } else {
    AchievementManager->ShowAchievementInfoFor(*this);
  }
  AchievementManager->UpdateMainMenuButton();
}

void Achievement_script::ActivateAnimation() {
  if (isUnlocked || !MyProgressBar) return;
  // Set before the routine starts, so that a caller who tests it right after this call does not
  // take the animation for finished.
  animating = true;
  StopRoutine(routine::kActivateAnimationCoroutine);
  StartRoutine(routine::kActivateAnimationCoroutine, ActivateAnimationCoroutine());
}

Routine Achievement_script::ActivateAnimationCoroutine() {
  MyProgressBar->SetPercent(1);
  MyProgressBar->changing = true;
  float elapsed = 0;
  for (; MyProgressBar->changing; elapsed += Time::Delta()) co_await EndOfFrame();
  // Gives the filling a shortest length: a bar done after 0.3 seconds waits 0.132 more, and one
  // that took 0.5 waits no longer.
  if (elapsed < kFillSeconds) co_await Seconds(kFillSeconds - elapsed);
  co_await Seconds(kBarPauseSeconds);

  // Read just before the swell, so the tile returns to the scale it has on the present screen.
  const Vec2 restScale = Self().LocalScale();
  Self().SetLocalScale(restScale * kSwell);
  Activate();
  // Has to follow Activate, since the recount goes by isUnlocked. The bar is gone from here on.
  AchievementManager->CountUnlock();
  co_await Seconds(kSwellSeconds);
  Self().SetLocalScale(restScale);
  animating = false;
}

void Achievement_script::Activate() {
  ShowLook(true);
  // The bar's parent is the holder, so both go; the cleared reference tells other code to skip the
  // bar.
  if (MyProgressBar) MyProgressBar->Self().Parent()->Destroy();
  MyProgressBar = nullptr;
}

void Achievement_script::Deactivate() { ShowLook(false); }

void Achievement_script::Highlight() { Self().Sprite().color = HighlightedColor; }

void Achievement_script::Deselect() {
  // The colour depends on isUnlocked, which ShowLook therefore sets before it calls this.
  Self().Sprite().color = isUnlocked ? NewBackgroundColor : DefaultBackgroundColor;
}

std::string Achievement_script::Description() const {
  const auto& [title, second, third] =
      InfoLines.at(InfoLines.contains(MyLanguage) ? MyLanguage : language::kEnglish);
  std::string text = "<color=red>" + title + "</color>";
  for (const std::string& line : {second, third}) {
    if (!line.empty()) text += "\n" + line;
  }
  return text;
}

void Achievement_script::ShowLook(bool unlocked) {
  isUnlocked = unlocked;
  Self().Child(kUnlockedLook).SetActive(unlocked);
  Self().Child(kLockedLook).SetActive(!unlocked);
  Deselect();
}

}  // namespace hearthmere
