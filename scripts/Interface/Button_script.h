// Makes an object tappable: a release publishes the object's name for one frame.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class Button_script : public Global_script {
 public:
  void Configure(Fields& fields) override;
  void Start() override;
  void OnPress() override;
  void OnRelease() override;
  void OnExit() override;

  /// Takes the present scale as the one to rest at.
  void Reset();
  /// Adds the controller's glow, unless the button has it already.
  void Highlight();
  void Unhighlight();
  /// Shows the object's name in `UIButtonPress` to the per-frame steps of the next frame.
  Routine SendClick();
  /// Puts the name into UIButtonPress for the whole of the next frame.
  static Routine PublishPress(std::string name);

  /// The button grows while it is pressed.
  bool animateOnTouch = true;
  Vec2 DefaultScale{1};
  /// Child 1 keeps its size while the button grows.
  bool isDeselector = false;
  /// The pointer has left since the press began, so the release publishes nothing.
  bool cancel = false;
  /// Where the stick leads. The menu fills those that the scene leaves empty.
  Ref<Button_script> NextButtonUp, NextButtonDown, NextButtonLeft, NextButtonRight;
  Ref<Object> MyGlow;

 private:
  void Shrink();
  void ScaleTo(Vec2 scale);

  bool grown_ = false;
};

}  // namespace hearthmere
