// The bar at the top of a campaign level that shows the way to its stars.
#include "scripts/Levels/LevelTarget_script.h"

#include "scripts/Economy/FaithPointsPanel_script.h"
#include "scripts/Economy/ScorePanel_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/ColorHolder_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/ProgressBar_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/Levels/StarTarget_script.h"
#include "scripts/Routines.h"

namespace hearthmere {
namespace {

// The values are child indices on the bar's object and Configure looks the parts up by them, so
// the order here must match the order of the children.
enum TargetBarChild { kFrame, kShadow, kFill, kTargetIcon, kStar1, kStar2, kStar3, kTinyMarker, kScepter };
// Indices into the record's StarTarget list. The scepter's value follows the three stars there, so
// a level with a bar needs four entries.
enum Threshold { kOneStar, kTwoStars, kThreeStars, kScepterThreshold };

// Parts of the screen's width.
constexpr float kFillWidth = 0.89f;
constexpr float kIconX = -0.459f;
// Parts of the fill's width.
constexpr float kJustPastTheEnd = 1.015f;
// A part of 5 puts a marker five fill lengths along, which keeps the scepter off the bar until
// scepter mode gives it the end.
constexpr float kOutOfSight = 5;

/// In front of the stars and the scepter, which it may share a place with, and behind the good's icon.
constexpr float kTinyMarkerDepth = -0.4f;
constexpr float kSlideSpeed = 1;
constexpr float kFirstPanelRow = -0.65f;
constexpr float kSecondPanelRow = -1.11f;
constexpr float kPanelColumn = 1.35f;

int Target(int threshold) { return Game_script::LoadedInfo().StarTarget[threshold]; }
const std::string& TargetGood() { return Game_script::LoadedInfo().TargetItem; }
bool CountsStock() { return Game_script::LoadedInfo().TargetType == target::kInventoryCount; }
bool CountsGain() { return Game_script::LoadedInfo().TargetType == target::kGain; }

// The tests run from left to right, so the target type is read only once a campaign level is
// loaded.
bool GameHasBar() {
  return Global_script::GameScript->InCampaign() && Global_script::MenuScript->LoadedLevel &&
         Game_script::LoadedInfo().TargetType != target::kScore;
}

void SetLocalWidth(Object& object, float width) { object.SetLocalScale({width, object.LocalScale().y}); }

}  // namespace

REGISTER_COMPONENT(LevelTarget_script);

void LevelTarget_script::Configure(Fields& fields) {
  FullTransform = Self().Child(kFrame);
  FullShadow = Self().Child(kShadow);
  Icon = Self().Child(kTargetIcon).Sprite();
  IconShadow = Self().Child(kTargetIcon).Child(0).Sprite();
  Arrow = Self().Child(kTargetIcon).Child(1).Sprite();
  StarTarget1 = Self().Child(kStar1).Get<StarTarget_script>();
  StarTarget2 = Self().Child(kStar2).Get<StarTarget_script>();
  StarTarget3 = Self().Child(kStar3).Get<StarTarget_script>();
  TinyMarker = Self().Child(kTinyMarker);
  ScepterTarget = Self().Child(kScepter).Get<StarTarget_script>();
  ProgressBar = Self().Child(kFill).Get<ProgressBar_script>();
  if (!ProgressBar) fields.Fail("ProgressBar", "progress bar not found");
  ProgressBar->MyLevelTarget = this;
}

/// Lights the stars one by one as the fill passes them.
void LevelTarget_script::Update() {
  if (ProgressBar->changing && !skipOne && MenuScript->LoadedLevel) {
    // Without the margin, a fill that stands exactly on a threshold could round to just below it.
    constexpr float kMargin = 0.01f;
    // With a maximum of 30, a fill at 0.4999 gives 14.997. The margin lifts that to 15.007, which
    // is cut to 15, so a star at 15 lights.
    ProgressBar->CurrentValue = static_cast<int>(ProgressBar->CurrentPercent * Maximum() + kMargin);
    RefreshStars(ProgressBar->CurrentValue);
  }
  // Cleared in every frame, whether or not the fill moves, so a skip covers one update at most.
  skipOne = false;
}

// Returned as a float so that the callers' divisions of whole numbers keep their fraction: 15 of
// 30 is 0.5, not 0.
float LevelTarget_script::Maximum() const {
  return static_cast<float>(Target(scepterMode ? kScepterThreshold : kThreeStars));
}

void LevelTarget_script::SetWidth(float newWidth) {
  // The bar grows with the interface layer, so under a zoomed camera its units are not the world's.
  const float width = newWidth / Self().Scale().x;
  // A screen width of 12 under a scale of 1.5 gives a local width of 8, hence a shadow of 7.12 and
  // an icon at -3.672.
  SetLocalWidth(*FullTransform, width);
  SetLocalWidth(*FullShadow, kFillWidth * width);
  Icon->Self().SetLocalX(kIconX * width);
  // The steps below read the level's targets, so without a bar only the fill takes its new width.
  if (!GameHasBar()) return ProgressBar->SetWidth(kFillWidth * newWidth);

  // The window has changed its shape in the middle of a level.
  const float shown = ProgressBar->Self().LocalScale().x / ProgressBar->WidthMax;
  // Both parts are measured against the old width, before SetWidth. The fill is then put back at
  // the part it had and sent on to its goal, so a fill on its way from 0.3 to 0.6 carries on at
  // the new size.
  const float goal = ProgressBar->WidthTarget / ProgressBar->WidthMax;
  ProgressBar->SetWidth(kFillWidth * newWidth);
  ProgressBar->SetPercentInstant(shown);
  ProgressBar->SetPercent(goal);
  PositionStars();
  PositionTinyMarker(kStorageLimit);
}

void LevelTarget_script::SetTarget(const std::string& type) {
  Arrow->enabled = CountsGain();
  // A gain has no storage limit to mark. PositionTinyMarker returns early for such a level, so the
  // marker stays hidden.
  if (CountsGain()) HideTinyMarker();
  Icon->sprite = IconShadow->sprite = IconsResources[FindIconInt(type)];
  ProgressBar->Self().Sprite().color = ColorHolder->GetColor(type);
  ProgressBar->CurrentValue = 0;
}

void LevelTarget_script::RefreshInstant() {
  const bool loaded = !LoadPrefix.empty();
  int value = InventoryAndStatistics->GetInventoryCount(TargetGood());
  if (CountsGain()) {
    // A new game has no best turn yet and starts empty, while a loaded one takes up the best turn
    // from its statistics.
    value = loaded ? InventoryAndStatistics->GetPlusHighscore(TargetGood()) : 0;
    ProgressBar->CurrentValue = bestGain_ = value;
    skipReset = false;
  }
  // This must come before the division, because the mode decides Maximum. With a third star at 30
  // and the scepter at 50, a loaded 40 fills 0.8 of the bar instead of running past its end.
  if (loaded && value > Target(kThreeStars)) scepterMode = true;
  ProgressBar->SetPercentInstant(value / Maximum());
  if (CountsStock() || CountsGain()) RefreshStars(value);
}

void LevelTarget_script::Refresh() {
  int value = CountsStock() ? InventoryAndStatistics->GetInventoryCount(TargetGood()) : 0;
  if (CountsGain()) {
    // The bar keeps the best turn, and only a better one fills it anew.
    value = InventoryAndStatistics->GetPlusHighscore(TargetGood());
    // Reading the flag also clears it. When it is set, the comparison with the best turn is passed
    // over too, so an unchanged best still runs to its place on the new scale. Otherwise, after a
    // best of 8, a turn of 7 changes nothing, and one of 12 empties the bar and fills it up to 12.
    if (!std::exchange(skipReset, false)) {
      if (value <= bestGain_) return;
      ProgressBar->SetPercentInstant(0);
    }
    bestGain_ = value;
  }
  ProgressBar->SetPercent(value / Maximum());
}

void LevelTarget_script::RefreshStars(int value) {
  const Ref<StarTarget_script> markers[] = {StarTarget1, StarTarget2, StarTarget3, ScepterTarget};
  for (int threshold = kOneStar; threshold <= kScepterThreshold; ++threshold) {
    if (value >= Target(threshold)) {
      // Stock can shrink, so its markers go dark again. A gain's stars stay lit during play, since
      // the bar refills from zero for a better turn and would otherwise put out the stars already
      // earned.
      markers[threshold]->Unlock();
    } else if (CountsStock() || gameStart) {
      markers[threshold]->Lock();
    }
  }
}

void LevelTarget_script::PositionStars() {
  const auto place = [this](StarTarget_script& marker, float part) {
    marker.Self().SetLocalX(ProgressBar->GetLocalX(part));
  };
  // With targets of 10, 20, 30 and 50, the stars stand at 0.33, 0.67 and 1. In scepter mode they
  // move to 0.2, 0.4 and 0.6, and the scepter takes the end.
  ThreeStarsPercent = Target(kThreeStars) / Maximum();
  place(*StarTarget1, Target(kOneStar) / Maximum());
  place(*StarTarget2, Target(kTwoStars) / Maximum());
  place(*StarTarget3, ThreeStarsPercent);
  place(*ScepterTarget, scepterMode ? 1 : kOutOfSight);
}

void LevelTarget_script::PositionTinyMarker(float value) {
  // A negative value serves as the request for the limit, since no real limit is below zero.
  // Levels that do not count stock leave the marker untouched.
  if (value == kStorageLimit) {
    if (!CountsStock()) return;
    value = static_cast<float>(InventoryAndStatistics->GetStorageMax(TargetGood()));
  }
  const float part = value / Maximum();
  // A limit of 45 on a bar of 30 would be a part of 1.5, so the marker stops at 1.015.
  // TinyMarkerValue still keeps the full 45.
  TinyMarker->SetLocalX(ProgressBar->GetLocalX(part > 1 ? kJustPastTheEnd : part));
  // Setting the depth also brings back a marker that HideTinyMarker had put away.
  TinyMarker->SetLocalZ(kTinyMarkerDepth);
  TinyMarkerValue = value;
}

void LevelTarget_script::HideTinyMarker() { TinyMarker->SetZ(depth::kHidden); }

void LevelTarget_script::GoToScepterMode() {
  // The mode is set first because Maximum depends on it. The fill then drops from the full length
  // to, say, 30 / 50 = 0.6, which is the same value on the longer scale.
  scepterMode = true;
  MaxValue = Target(kScepterThreshold);
  ProgressBar->SetPercentInstant(Target(kThreeStars) / Maximum());
  // This has to be set before Rescale, whose Refresh uses it up. Without it a gain's bar would
  // stay at the third star or start again from zero.
  skipReset = true;
  Rescale();
  skipOne = true;
}

void LevelTarget_script::RevertToScepterOff() {
  scepterMode = false;
  MaxValue = Target(kThreeStars);
  // On the shorter scale the third star is the end of the bar, so the fill starts there and
  // Refresh takes it on.
  ProgressBar->SetPercentInstant(1);
  Rescale();
}

/// Carries on from the third star, where the fill stands whenever the scale changes.
void LevelTarget_script::Rescale() {
  Refresh();
  PositionStars();
  // The third star's target is passed instead of the current value, so the markers match where the
  // fill starts. The scepter is left to Update, once the fill reaches it.
  RefreshStars(Target(kThreeStars));
  PositionTinyMarker(kStorageLimit);
}

void LevelTarget_script::Show() {
  if (!GameHasBar()) return;
  // A slide still under way would go on moving the bar after it has been placed.
  StopAllRoutines();
  MoveTo(CameraScript->LevelTargetDefaultTransform->Position());
}

void LevelTarget_script::Hide() {
  StopAllRoutines();
  MoveTo(CameraScript->LevelTargetHiddenTransform->Position());
}

void LevelTarget_script::SlideIn() {
  if (GameHasBar())
    StartRoutine(routine::kSlideInCoroutine, SlideCoroutine(CameraScript->LevelTargetDefaultTransform));
}

void LevelTarget_script::SlideOut() {
  StartRoutine(routine::kSlideOutCoroutine, SlideCoroutine(CameraScript->LevelTargetHiddenTransform));
}

Routine LevelTarget_script::SlideCoroutine(Ref<Object> goal) {
  // The goal's position is read anew in each frame, so the slide still ends in the right place if
  // the goal moves meanwhile.
  while (!Arrived(Self().Position(), goal->Position())) {
    co_await EndOfFrame();
    MoveTo(MoveToward(Self().Position(), goal->Position(), Time::Delta() * kSlideSpeed));
  }
}

/// The menu icons at the top right make way for the bar.
void LevelTarget_script::MoveTo(Vec3 position) {
  Object& icons = *CameraScript->FreeMenuIcons;
  // The icons shift by the same distance as the bar, so this must happen before the bar's own
  // position changes. Their depth is left alone.
  icons.SetXY(icons.XY() + Vec2(position) - Self().XY());
  Self().SetPosition(position);
}

void LevelTarget_script::AdjustPanels() {
  // This is also true in a sandbox, where the score panel is therefore left where it is and the
  // faith panel takes the first row.
  const bool barPresent = TargetGood() != good::kCoin || !GameScript->InCampaign();
  const bool withFaith = GameScript->churchActive;
  // Only a coin level with a church on a wide screen sets the panels side by side, at -1.35 and
  // 1.35. On a tall screen both stay in the middle, with faith in the second row.
  const float column = withFaith && !barPresent && landscape ? kPanelColumn : 0;
  if (!barPresent) ScorePanel->Self().SetLocalXY({-column, kFirstPanelRow});
  if (withFaith) {
    FaithPointsPanel->Show();
    FaithPointsPanel->Self().SetLocalXY({column, barPresent || landscape ? kFirstPanelRow : kSecondPanelRow});
  }
  ScorePanel->OverviewTransform->SetLocalX(0);
}

}  // namespace hearthmere
