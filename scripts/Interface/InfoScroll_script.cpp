/*
 * Brings the info scroll up, handles its presses and puts it away, while SetByString and the table
 * methods fill it. The flag shown is shared state and must be set before CoverMenuArrows reads it.
 * Close adds the sound and the follow-up steps to Hide, which stores a ticked question, resets the
 * controls and then asks ScrollsManager for the next message. ENTitle keeps its value after
 * hiding, so it names the open scroll only while shown is true.
 */
#include "scripts/Interface/InfoScroll_script.h"

#include "scripts/Board/CardHolder_script.h"
#include "scripts/Economy/RegencyMenuEntry_script.h"
#include "scripts/Economy/RegencyMenu_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/GlossaryArrows_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/Interface/PressIndex.h"
#include "scripts/Interface/ScrollKeys.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Routines.h"
#include "scripts/Sound/SoundMaker_script.h"
#include "scripts/Sound/Sounds.h"

namespace hearthmere {
namespace {

// These are positions among the scroll's children in the scene, as the two enums below are for
// their own parents. A child added or moved there must change the order here too.
enum Child {
  kIcon,
  kTitle,
  kTypeLine,
  kBody,
  kCardOutline,
  kLot,
  kFrame,
  kForest,
  kExtra,
  kCloseButton,
  kQuestion,
  kQueueIndicator,
  kOverlayIcons,
  kCreditsPages
};
enum QuestionChild { kRing, kLabel, kFill };
enum OverlayIcon { kBoat, kCrook, kHammer, kDisabled };

constexpr Vec3 kShownLocalPosition{0, 0, 6};
// A world position, unlike the shown one, which is local to the parent.
constexpr Vec3 kHiddenPosition{-1000, 0, depth::kHidden};
constexpr float kCloseButtonBesideQuestionX = 1.06f;
constexpr float kCloseButtonHiddenX = -500;
constexpr Color kUntickedColor{0.3f, 0.3f, 0.3f, 1};
constexpr Color kTickedColor{0, 0, 1, 1};
constexpr float kMagnification = 1.2f;
/// The share of its width from which the scroll springs back, and its growth in widths a second.
constexpr float kSpringFrom = 0.7f;
constexpr float kSpringSpeed = 1.5f;

}  // namespace

REGISTER_COMPONENT(InfoScroll_script);

InfoScroll_script::InfoScroll_script()
    : presses_{
          {"10 DoNotShowAgain_Button", [this] { ToggleDoNotShowAgain(); }},
          {"09 Close_Button", [this] { Close(); }},
          {"ScrollMagnify_Button", [this] { ToggleScrollMagnify(); }},
      } {}

void InfoScroll_script::Start() {
  // The question's parts must be found before the next call draws them.
  FindChildren();
  HideDoNotShowQuestion();
}

void InfoScroll_script::FindChildren() {
  const Object& scroll = Self();
  Icon = scroll.Child(kIcon).Sprite();
  TitleText = scroll.Child(kTitle).Text();
  TypeText = scroll.Child(kTypeLine).Text();
  InfoText = scroll.Child(kBody).Text();
  CardOutline = scroll.Child(kCardOutline).Sprite();
  BuildingLotBackground = scroll.Child(kLot).Sprite();
  Frame = scroll.Child(kFrame).Sprite();
  Forest = scroll.Child(kForest);
  Extra = scroll.Child(kExtra).Sprite();
  CloseButton = scroll.Child(kCloseButton);
  QueueIndicator = scroll.Child(kQueueIndicator);
  creditsPages_ = scroll.Child(kCreditsPages);

  question_ = scroll.Child(kQuestion);
  DoNotShowAgainSelectionRing = question_->Child(kRing).Sprite();
  DoNotShowAgainText = question_->Child(kLabel).Text();
  DoNotShowAgainSelectionFill = question_->Child(kFill).Sprite();

  // An overlay icon's sprite sits one level below its holder, and the shadow is that sprite's
  // first child.
  const auto findOverlay = [&](OverlayIcon which, Ref<SpriteView>& sprite, Ref<SpriteView>& shadow) {
    const Object& icon = scroll.Child(kOverlayIcons).Child(which).Child(0);
    sprite = icon.Sprite();
    shadow = icon.Child(0).Sprite();
  };
  findOverlay(kBoat, BoatSprite, BoatSpriteShadow);
  findOverlay(kCrook, CrookSprite, CrookSpriteShadow);
  findOverlay(kHammer, HammerSprite, HammerSpriteShadow);
  findOverlay(kDisabled, DisabledSprite, DisabledSpriteShadow);
}

void InfoScroll_script::Update() {
  if (!UIButtonPress.empty()) presses_.Run(UIButtonPress);
  if (Input::KeyDown("W")) {
    Log("pressed 'W'");
    ScrollsManager->QueueTutorialMessage(scroll::kSocialMedia, kPlainScroll);
  }
}

// Does nothing unless the open scroll is that of a lost game.
void InfoScroll_script::OnRelease() {
  if (EndsGame()) Close();
}

void InfoScroll_script::Close() {
  // Nothing stands behind the credits, so the back key must not leave the player there.
  const bool endsCredits =
      shown && creditsPages_->Child(creditsPages_->ChildCount() - 1).Z() > depth::kCamera;
  // Both answers are taken before Hide, which clears shown and may let the next message change
  // what the scroll holds.
  const bool endsGame = EndsGame();
  Hide();
  SoundMaker->PlaySoundByString(sound::kClicks, sound::kScrollAway);
  MenuScript->sandboxHighscoresListShown = false;
  if (endsCredits) MenuScript->ExitCredits();
  // The lost game's scroll leads on to the choice of what comes next.
  if (endsGame) MenuScript->RunPress("InGameMenu_Button");
}

bool InfoScroll_script::EndsGame() const {
  return shown && ENTitle == scroll::kGameOver && GameScript->gameOver;
}

void InfoScroll_script::Show() {
  CardHolderScript->DisableAllQuestionmarks();
  Self().SetLocalPosition(kShownLocalPosition);
  shown = true;
  CoverMenuArrows();
  if (ENTitle == "Regency Introduction") RegencyMenu->BlinkCrown();
}

void InfoScroll_script::PlaceAgain() {
  // The layout keeps the scroll's place in the world while the view turns and shrinks, which is not
  // its place on the screen.
  if (shown) Self().SetLocalPosition(kShownLocalPosition);
}

// The box begins with the queue indicator and grows to take in both rollers. A hidden scroll gives
// a default rectangle.
Rect InfoScroll_script::PaperOnScreen() const {
  if (!shown) return {};
  // The rollers reach across the paper's width and stand at its ends; its soft shadow is no part of it.
  const Object& paper = Self().Child("Paper");
  Rect box = CameraScript->PicturesOnScreen(*QueueIndicator);
  for (const char* roller : {"TopRoller", "BottomRoller"}) {
    const Rect seen = CameraScript->PicturesOnScreen(paper.Child(roller));
    box = {glm::min(box.min, seen.min), glm::max(box.max, seen.max)};
  }
  return box;
}

void InfoScroll_script::CoverMenuArrows() {
  // The menu arrows stand in front of the menus but not of an open scroll, so while it is open they
  // are neither drawn nor pressed. Whether they are shown stays the menus' business.
  CameraScript->PrevMenuButton->SetActive(!shown);
  CameraScript->NextMenuButton->SetActive(!shown);
}

void InfoScroll_script::ShowInOneSecond() {
  StartRoutine(routine::kShowInOneSecondCoroutine, ShowInOneSecondCoroutine());
}

// The scroll comes up with whatever it holds once the second has passed, not with what it held at
// the call.
Routine InfoScroll_script::ShowInOneSecondCoroutine() {
  co_await Seconds(1);
  Show();
}

void InfoScroll_script::ShowInTwoSeconds() {
  StartRoutine(routine::kShowInTwoSecondsCoroutine, ShowInTwoSecondsCoroutine());
}

Routine InfoScroll_script::ShowInTwoSecondsCoroutine() {
  co_await Seconds(2);
  Show();
  SoundMaker->PlaySoundByString(sound::kClicks, sound::kScrollPage);
}

void InfoScroll_script::Hide() {
  if (ENTitle == scroll::kPointsOverview && gameStart) CameraScript->BlinkLightBulb();
  // The tick is stored before DeselectDoNotShow clears it, and under ENTitle, which the next
  // message may replace.
  if (doNotShowAgain) {
    ScrollsManager->DoNotShowAgainList.push_back(ENTitle);
    ScrollsManager->SaveMyself();
  }
  Self().SetPosition(kHiddenPosition);
  shown = false;
  CoverMenuArrows();
  // DeselectDoNotShow moves the close button beside the question and HideDoNotShowQuestion brings
  // it back to 0, so their order matters.
  DeselectDoNotShow();
  HideDoNotShowQuestion();

  // The controls are reset by now, since the next message may put the scroll up again at once; the
  // test of shown below asks whether it did.
  ScrollsManager->NextMessage();
  GlossaryArrows->Hide();
  if (!shown && MenuScript->OpenMenuString == menu::kRegency && RegencyMenu->ReadyForPairingGood) {
    RegencyMenu->ReadyForPairingGood->EnableQuestionmark();
  }
}

void InfoScroll_script::Animate() { StartRoutine(routine::kAnimateCoroutine, AnimateCoroutine()); }

// Only the width springs. It grows from 0.7 to 1 at 1.5 a second, which takes about 0.3 / 1.5 =
// 0.2 seconds. The full scale is set at the end because the loop stops at a share of 1 or more
// without applying it.
Routine InfoScroll_script::AnimateCoroutine() {
  const Vec2 full = Self().LocalScale();
  for (float share = kSpringFrom; share < 1; share += Time::Delta() * kSpringSpeed) {
    Self().SetLocalScale({full.x * share, full.y});
    co_await NextFrame();
  }
  Self().SetLocalScale(full);
}

void InfoScroll_script::SayHi() { Log("Info Scroll saying Hi."); }

void InfoScroll_script::ToggleScrollMagnify() {
  SoundMaker->PlaySoundByString(sound::kClicks, sound::kCrunchyClick);
  SoundMaker->PlaySoundByString(sound::kClicks, sound::kScrollPage);
  magnify = !magnify;
  // The scale is kept only when growing, so that shrinking returns to it exactly. A scale of 1
  // becomes 1.2 and then 1 again.
  if (magnify) DefaultLocalScale = Self().LocalScale();
  Self().SetLocalScale(magnify ? DefaultLocalScale * kMagnification : DefaultLocalScale);
}

void InfoScroll_script::ToggleDoNotShowAgain() {
  if (doNotShowAgain) {
    DeselectDoNotShow();
  } else {
    SelectDoNotShow();
  }
  SoundMaker->PlaySoundByString(sound::kClicks, sound::kCrunchyClick);
}

// Only marks the choice; Hide is what stores it, so the player can still untick it.
void InfoScroll_script::SelectDoNotShow() {
  DrawQuestion(kTickedColor, true);
  doNotShowAgain = true;
}

// SetByString also uses this to bring the question into view, because drawing it unticked replaces
// the invisible colour.
void InfoScroll_script::DeselectDoNotShow() {
  DrawQuestion(kUntickedColor, false);
  doNotShowAgain = false;
  CloseButton->SetLocalX(kCloseButtonBesideQuestionX);
}

// The question is hidden by its colour, so its box is switched off as well to keep it from taking
// presses.
void InfoScroll_script::HideDoNotShowQuestion() {
  DrawQuestion(InvisibleColor, false);
  question_->Box().enabled = false;
  CloseButton->SetLocalX(0);
}

void InfoScroll_script::DrawQuestion(Color color, bool ticked) {
  DoNotShowAgainSelectionRing->color = color;
  DoNotShowAgainText->color = color;
  DoNotShowAgainSelectionFill->enabled = ticked;
}

// The next DeselectDoNotShow or HideDoNotShowQuestion puts the button back in place.
void InfoScroll_script::HideCloseButton() { CloseButton->SetLocalX(kCloseButtonHiddenX); }

}  // namespace hearthmere
