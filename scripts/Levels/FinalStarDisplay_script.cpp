// The score and the stars that a finished campaign level is given.
#include "scripts/Levels/FinalStarDisplay_script.h"

#include "scripts/Game_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Levels/AchievementManager_script.h"
#include "scripts/Levels/Campaign_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/Routines.h"
#include "scripts/Sound/SoundMaker_script.h"
#include "scripts/Sound/Sounds.h"

namespace hearthmere {
namespace {

// Plays the result of a finished level: silhouettes fade in, the earned stars light up one by one,
// and a scepter may replace them. DoTheUnlockAnimation places the display and starts
// AnimationCoroutine, which sets ScoreTarget and ScoreDelta; Update then counts Score up frame by
// frame beside it. The coroutine waits for that count before it reports the held rating, while
// CutShort stops it and reports at once. Start has to run first, since it fills the sprite list
// and the score panel that the rest uses.
constexpr int kStars = 3;
constexpr int kScepterChild = 3;
constexpr int kScoreChild = 4;
constexpr int kScoreIconChild = 0;
constexpr int kScoreTextChild = 1;

constexpr int kCountFrames = 100;
constexpr float kScoreDepth = 0.2f;
constexpr float kUnearnedAlpha = 0.5f;
constexpr float kSilhouetteFadeSpeed = 0.5f;
constexpr float kStarPopScale = 1.33f;
constexpr float kScepterScale = 1.5f;
constexpr float kShakeTime = 1.5f;
constexpr float kShakeRadius = 0.01f;
/// How fast the display slides aside for the finished map, in screen heights a second.
constexpr float kMakeRoomSpeed = 1.2f;

}  // namespace

REGISTER_COMPONENT(FinalStarDisplay_script);

void FinalStarDisplay_script::Start() {
  // Sprites are stored in child order, so one index serves for both; LightStar colours by the list
  // and scales by the child.
  for (int i = 0; i <= kScepterChild; ++i) StarSprites.push_back(Self().Child(i).Sprite());
  ScoreThing = Self().Child(kScoreChild);
  ScoreText = ScoreThing->Child(kScoreTextChild).Text();
  ScoreTextShadow = ScoreText->Self().Child(0).Text();
  Clear();
  HideScoreThing();
}

void FinalStarDisplay_script::Update() {
  if (slidingTo_) {
    // The slide runs in the parent's coordinates, so the world speed is divided by the parent's
    // scale: under a scale of 2, half the local step covers the same distance on screen.
    const float step = kMakeRoomSpeed * ScreenHeightWorld * Time::Delta() / Self().Parent()->Scale().y;
    Self().SetLocalXY(MoveToward(Self().LocalXY(), *slidingTo_, step));
    if (Self().LocalXY() == *slidingTo_) slidingTo_.reset();
  }
  // Nothing is written once the count has arrived, so a score of 0 keeps the plain "0" from
  // SetScroeThing, without a prefix.
  if (Score == ScoreTarget) return;
  Score = static_cast<int>(MoveToward<float>(Score, ScoreTarget, ScoreDelta));
  ShowScore(scorePrefix_ + std::to_string(Score));
}

void FinalStarDisplay_script::Clear() {
  for (const auto& sprite : StarSprites) {
    sprite->color = kBlack.WithAlpha(0);
    // RaiseScepter leaves its sprite enlarged, so the scale is reset along with the colour.
    sprite->Self().SetLocalScale(1);
  }
}

void FinalStarDisplay_script::HideScoreThing() { ScoreThing->SetLocalZ(depth::kHidden); }

void FinalStarDisplay_script::ShowScoreThing() { ScoreThing->SetLocalZ(kScoreDepth); }

void FinalStarDisplay_script::SetScroeThing() {
  const LevelInfo_script& info = Game_script::LoadedInfo();
  ScoreThing->Child(kScoreIconChild).Sprite().sprite = IconsResources[FindIconInt(info.TargetItem)];
  scorePrefix_ = info.TargetType == target::kGain ? "+" : "";
  Score = 0;
  ShowScore("0");
}

void FinalStarDisplay_script::ShowScore(const std::string& text) {
  ScoreText->text = ScoreTextShadow->text = text;
}

Vec2 FinalStarDisplay_script::HomePlace() const {
  const Vec2 centre = (BottomLeftOfScreen->XY() + TopRightOfScreen->XY()) * 0.5f;
  const Vec2 top = (TopLeftOfScreen->XY() + TopRightOfScreen->XY()) * 0.5f;
  // Halfway between the centre and the top edge: with the screen from -5 to 5 in height, that is
  // 2.5.
  return (centre + top) * 0.5f;
}

void FinalStarDisplay_script::SlideTo(Vec2 place) { slidingTo_ = place; }

void FinalStarDisplay_script::EndSlide() {
  // The exchange empties the goal while reading it, so Update does not go on sliding.
  if (slidingTo_) Self().SetLocalXY(*std::exchange(slidingTo_, std::nullopt));
}

void FinalStarDisplay_script::DoTheUnlockAnimation() {
  // Placed only now, since the screen's corners are not laid out yet when the scene starts.
  slidingTo_.reset();
  Self().SetPosition(HomePlace(), depth::kMenu);
  StartRoutine(routine::kAnimationCoroutine, AnimationCoroutine());
}

Routine FinalStarDisplay_script::AnimationCoroutine() {
  // Taken once before the first wait, so that the score and the rating read after the fade come
  // from the same level.
  const Ref<Level_script> level = MenuScript->LoadedLevel;
  animationDone = false;
  SetScroeThing();
  ShowScoreThing();
  // No wait lies between the reset of Score and this line, so Update never counts towards the
  // previous level's target.
  ScoreTarget = level->Score;
  // At least 1, or a score below 100 would never move. A target of 1000 steps by 10 and takes 100
  // frames; 50 steps by 1 and takes 50.
  ScoreDelta = static_cast<float>(std::max(1, ScoreTarget / kCountFrames));

  co_await FadeInSilhouettes();
  const int rating = level->HowManyStarsUnlockedNow();
  // A rating of 4 still lights three stars, as index 3 is the scepter's sprite.
  for (int star = 0; star < std::min(rating, kStars); ++star) co_await LightStar(star);
  if (rating > kStars) co_await RaiseScepter();
  // Set before the count is over, so the score may still be running when this turns true.
  animationDone = true;

  co_await Until([this] { return Score == ScoreTarget; });
  ReportToAchievements();
}

void FinalStarDisplay_script::CutShort() {
  // Only the coroutine stops; Update still counts the score up to its target.
  StopRoutine(routine::kAnimationCoroutine);
  animationDone = true;
  ReportToAchievements();
}

void FinalStarDisplay_script::ReportToAchievements() {
  // Taking the rating out makes a second call do nothing, so CutShort after a finished animation
  // does not report twice.
  const std::optional<int> rating = std::exchange(unreportedRating_, std::nullopt);
  if (!rating) return;
  AchievementManager->UpdateProgessValue("StarsTotalI", CampaignScript->TotalNumberOfStars());
  if (*rating >= kStars) AchievementManager->UnlockAchievement("ThreeStars");
  for (const char* name : {"StarsTotalII", "StarsTotalIII"}) {
    AchievementManager->UpdateProgessValue(name, CampaignScript->TotalNumberOfStars());
  }
  for (const char* name : {"ScepterI", "ScepterII", "ScepterIII"}) {
    AchievementManager->UpdateProgessValue(name, CampaignScript->TotalNumberOfScepters());
  }
  // A long count ends after the finished map's own save.
  AchievementManager->SaveAchievements();
}

Routine FinalStarDisplay_script::FadeInSilhouettes() {
  for (float alpha = 0; alpha < kUnearnedAlpha;) {
    // Capped so that the fade ends at exactly 0.5, after about a second, and the loop's condition
    // turns false.
    alpha = std::min(alpha + Time::Delta() * kSilhouetteFadeSpeed, kUnearnedAlpha);
    for (int star = 0; star < kStars; ++star) StarSprites[star]->color = kBlack.WithAlpha(alpha);
    co_await NextFrame();
  }
  co_await Seconds(0.5f);
}

Routine FinalStarDisplay_script::LightStar(int star) {
  SoundMaker->PlaySoundByString(sound::kChimes, sound::kStarLands);
  StarSprites[star]->color = kWhite;
  Self().Child(star).SetLocalScale(kStarPopScale);
  co_await Seconds(0.2f);
  Self().Child(star).SetLocalScale(1);
  co_await Seconds(0.4f);
}

Routine FinalStarDisplay_script::RaiseScepter() {
  Log("SCEPTER");
  co_await Seconds(0.4f);
  // Puts out the three lit stars, so that the scepter's silhouette stands alone.
  Clear();
  const Ref<SpriteView> scepter = StarSprites[kScepterChild];
  scepter->color = kBlack.WithAlpha(kUnearnedAlpha);
  for (float time = 0; time < kShakeTime; time += Time::Delta()) {
    scepter->offset = Random::InUnitCircle() * kShakeRadius;
    co_await NextFrame();
  }
  // The last shake leaves a random offset, which would keep the scepter off its place.
  scepter->offset = Vec2(0);
  co_await Seconds(0.49f);
  SoundMaker->PlaySoundByString(sound::kChimes, sound::kStarRises);
  // The sound gets a tiny head start on the lit scepter; both waits together make half a second.
  co_await Seconds(0.01f);
  scepter->color = kWhite;
  scepter->Self().SetLocalScale(kScepterScale);
}

}  // namespace hearthmere
