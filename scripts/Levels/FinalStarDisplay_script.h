// The score and the stars that a finished campaign level is given.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class FinalStarDisplay_script : public Global_script {
 public:
  void Start() override;
  void Update() override;

  /// Counts the loaded level's score up, lights its stars and reports them to the achievements.
  void DoTheUnlockAnimation();
  /// Keeps a stored result's rating from the achievements until its score has been counted up.
  void HoldForReport(int rating) { unreportedRating_ = rating; }
  /// Reports the rating that is held, if there is one, and the campaign's totals.
  void ReportToAchievements();
  /// Ends the animation for a player who moves on, and reports at once.
  void CutShort();
  /// Makes the stars and the scepter invisible.
  void Clear();
  /// Where the display stands over the finished map, in the world: a quarter of the screen from its top,
  /// in the middle.
  Vec2 HomePlace() const;
  /// Slides the display to that place within its parent; it takes its home place again when the next
  /// level finishes.
  void SlideTo(Vec2 place);
  /// Stands at once where it slides to.
  void EndSlide();
  bool Sliding() const { return slidingTo_.has_value(); }
  void HideScoreThing();

  /// Three stars, then the scepter.
  List<Ref<SpriteView>> StarSprites;
  /// False while the stars are being lit.
  bool animationDone = true;
  /// The score panel.
  Ref<Object> ScoreThing;
  /// The score as it is shown, and the one that it counts up to by `ScoreDelta` a frame.
  int Score = 0;
  int ScoreTarget = 0;
  float ScoreDelta = 0;
  Ref<TextMesh> ScoreText, ScoreTextShadow;

 private:
  Routine AnimationCoroutine();
  Routine FadeInSilhouettes();
  Routine LightStar(int star);
  Routine RaiseScepter();
  void SetScroeThing();
  void ShowScoreThing();
  void ShowScore(const std::string& text);

  /// "+" on a level whose target is a gain.
  std::string scorePrefix_;
  std::optional<Vec2> slidingTo_;
  std::optional<int> unreportedRating_;
};

}  // namespace hearthmere
