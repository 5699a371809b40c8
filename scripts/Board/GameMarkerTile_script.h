// One button of the game marker. Its object's name is the press that it sends.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class GameMarkerTile_script : public Global_script {
 public:
  void Start() override;
  void OnPress() override;
  void OnDrag() override;
  void OnExit() override;
  void OnRelease() override;

  /// Shows the button under that name, with the icon or building that the name stands for.
  void Set(const std::string& buttonName);
  /// Moves and sizes the icon together with its shadow.
  void PlaceIcon(Vec2 place, float scale);
  void Off();
  void MainBracketsOn();
  void MainBracketsOff();
  /// Makes the icon opaque again.
  void BackToDefault();
  void ItemTransparencyOn();
  /// Publishes the button's name for one frame.
  Routine SendClick();

  Ref<SpriteView> BracketsSprite, BracketsShadow;
  Ref<SpriteView> IconSprite, IconShadow;
  Ref<TextMesh> TextMesha, TextShadow;
  bool isSet = false;
  Vec2 DefaultScale{1};
  bool animateOnTouch = true;
  Color DefaultColor, DefaultShadowColor;
  /// Whether the present press has left the button.
  bool cancel = false;

 private:
  Ref<Card_script> cardBelow_;
};

}  // namespace hearthmere
