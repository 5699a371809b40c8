// The board that says in words what each of a level's three stars takes.
#include "scripts/Levels/LevelStarInfoScreen_script.h"

#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Levels/DeckMessage_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/Levels/LevelTitle_script.h"
#include "scripts/Routines.h"

namespace hearthmere {
namespace {

constexpr int kTextsChild = 0;
constexpr int kBackgroundChild = 1;
constexpr int kHeadingChild = 3;
constexpr float kBackgroundYUnderHeading = -0.03f;
constexpr float kUnfoldSpeed = 3;

std::string Cut(const std::string& text) { return language::InPlayersLanguage(text); }

std::string KoreanLine(const LevelInfo_script& info, int count) {
  if (info.TargetType == target::kScore) return fmt::format("{}점 이상의 점수.", count);
  // Korean counts with its own word and has no plural, so the good's plain name follows the number;
  // the plural key of jam would count its jars a second time.
  const std::string goods = language::Korean(info.TargetItem);
  return info.TargetType == target::kGain ? fmt::format("한 턴에+{} {} 얻기", count, goods)
                                          : fmt::format("{}개 이상의 {} 저장.", count, goods);
}

/// Goods as they follow a number that a turn is to gain: lower case in English, and in German the
/// plural that a verb takes.
std::string GainedGoods(const std::string& good) {
  if (language::IsEnglish()) return Global_script::AccusativePlural(good);
  const std::string plural = Global_script::GetPluralString(good);
  return plural == "*no plural*" ? good : plural;
}

std::string TargetLine(const LevelInfo_script& info, int count) {
  if (language::IsKorean()) return KoreanLine(info, count);
  if (info.TargetType == target::kScore) {
    return language::IsGerman() ? fmt::format("{} Punkten oder mehr.", count)
                                : fmt::format("a score of {} or more.", count);
  }
  const std::string good = Global_script::Translate(info.TargetItem);
  if (info.TargetType == target::kGain) {
    return fmt::format("{}{} {}{}", Cut("Reach+_Erreiche+"), count, GainedGoods(good),
                       Cut(" in one turn_ in einem Zug"));
  }
  return fmt::format("{} {} {}", count, Global_script::AccusativePlural(good),
                     Cut("in storage or more._im Lager oder mehr."));
}

}  // namespace

REGISTER_COMPONENT(LevelStarInfoScreen_script);

void LevelStarInfoScreen_script::Start() {
  Object& texts = Self().Child(kTextsChild);
  AdditionalText = texts.Child(kHeadingChild);
  YValues = {AdditionalText->LocalXY().y};
  for (int star = 0; auto& line : StarTargets) {
    line = texts.Child(star++);
    YValues.push_back(line->LocalXY().y);
  }
  Background = Self().Child(kBackgroundChild);
  BackgroundDefaultScale = Background->LocalScale();
  StarInfoButton = Require("StarInfo_Button");
  Hide();
}

void LevelStarInfoScreen_script::Set() {
  const LevelInfo_script& info = Game_script::LoadedInfo();
  // A gain's sentence ends with the heading; the others begin with it.
  const bool headingLast = info.TargetType == target::kGain;
  SetTextWithShadow(*AdditionalText, Cut(headingLast ? "... and finish the map._... und beende das Level."
                                                     : "Finish the map with..._Beende das Level mit..."));
  AdditionalText->SetLocalY(headingLast ? YValues.back() : YValues.front());
  Background->SetLocalY(headingLast ? 0 : kBackgroundYUnderHeading);
  for (int star = 0; const auto& line : StarTargets) {
    SetTextWithShadow(*line, TargetLine(info, info.StarTarget[star]));
    line->SetLocalY(YValues[headingLast ? star : star + 1]);
    ++star;
  }
}

void LevelStarInfoScreen_script::Show() {
  shown = true;
  Self().SetZ(depth::kMessage);
  Place();
  Background->SetLocalScale(BackgroundDefaultScale);
  StarInfoButton->SetActive(false);
  if (UIButtonPress == StarInfoButton->Name()) UIButtonPress.clear();
  if (gameStart) StartRoutine(routine::kAnimateInCoroutine, AnimateInCoroutine());
}

void LevelStarInfoScreen_script::Place() {
  Self().SetXY(0.25f * BottomLeftOfScreen->XY() + 0.75f * TopLeftOfScreen->XY());
  TransformLocalPosition = Self().LocalPosition();
}

void LevelStarInfoScreen_script::Hide() {
  StopRoutine(routine::kAnimateInCoroutine);
  StopRoutine(routine::kAnimateOutCoroutine);
  animationDone = true;
  shown = false;
  Self().SetZ(depth::kHidden);
  StarInfoButton->SetActive(true);
}

/// Comes in from the left while its background unfolds; both arrive together.
Routine LevelStarInfoScreen_script::AnimateInCoroutine() {
  animationDone = false;
  Self().SetXY(Self().XY() - GlobalVectorRight * ScreenWidthWorld);
  const Vec3 from = Self().LocalPosition();
  const Vec2 full = BackgroundDefaultScale;
  for (float part = 0; part < 1; part += Time::Delta() * kUnfoldSpeed / full.y) {
    Self().SetLocalPosition(glm::mix(from, TransformLocalPosition, part));
    Background->SetLocalScale({full.x, full.y * part});
    co_await EndOfFrame();
  }
  Self().SetLocalPosition(TransformLocalPosition);
  Background->SetLocalScale(full);
  animationDone = true;
}

Routine LevelStarInfoScreen_script::AnimateOutCoroutine() { co_await NextFrame(); }

void LevelStarInfoScreen_script::ShowUntilMouseClick() {
  StartRoutine(routine::kShowUntilMouseClickCoroutine, ShowUntilMouseClickCoroutine());
}

Routine LevelStarInfoScreen_script::ShowUntilMouseClickCoroutine() {
  CameraScript->HideUIElements();
  if (GameScript->InCampaign()) {
    Show();
  } else {
    // The back key asks this flag whether there is something to close.
    shown = true;
    LevelTitleScript->SetForSandbox();
  }
  LevelTitleScript->Show();
  DeckMessageScript->SetFromLoadedLevel();
  DeckMessageScript->Show();

  co_await Game_script::WaitForMouseClick();
  Hide();
  LevelTitleScript->Hide();
  DeckMessageScript->Hide();
  CameraScript->ShowUIElements();
}

}  // namespace hearthmere
