// The board that says in words what each of a level's three stars takes.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class LevelStarInfoScreen_script : public Global_script {
 public:
  void Start() override;

  /// Writes the loaded level's targets.
  void Set();
  /// Slides in while a game starts, and stands at once otherwise.
  void Show();
  /// Stands three quarters up the screen's left edge, in front or hidden as it was.
  void Place();
  void Hide();
  /// Offered: the screen leaves without an animation, so this only lets a frame pass.
  Routine AnimateOutCoroutine();
  /// Brings back the level's introduction in a running game, until the next press.
  void ShowUntilMouseClick();

  /// The three lines, and their heading.
  std::array<Ref<Object>, 3> StarTargets;
  Ref<Object> AdditionalText;
  Ref<Object> Background;
  Ref<Object> StarInfoButton;
  /// The heights of the four rows, from the top.
  List<float> YValues;
  Vec2 BackgroundDefaultScale{1};
  /// Where the screen stands when it is shown.
  Vec3 TransformLocalPosition{0};
  /// False while it slides in.
  bool animationDone = true;
  bool shown = false;

 private:
  Routine AnimateInCoroutine();
  Routine ShowUntilMouseClickCoroutine();
};

}  // namespace hearthmere
