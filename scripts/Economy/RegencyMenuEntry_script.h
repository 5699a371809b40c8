// One slot of the regency menu, holding a good, a consumer or the cancel button.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class RegencyMenuEntry_script : public Global_script {
 public:
  /// The "good" of the slot that cancels a selection.
  static constexpr char kDeselect[] = "Deselect";

  void Configure(Fields& fields) override;
  void Start() override;
  void Update() override;
  void OnRelease() override;

  void SetGood(const std::string& GoodsString);
  void SetBuilding(const std::string& BuildingString);
  /// Shows the consumer on a paired good's slot, with the good small beside it.
  void SetSmallBuilding(const std::string& BuildingString);
  /// Shows on a consumer's slot the good that it takes already.
  void SetCorrespondingItem(const RegencyMenuEntry_script& GoodEntry);
  void Refresh();
  void Clear();

  /// Shows the ring in the colour of that good.
  void Highlight(const std::string& ItemColor);
  void UnHighlight();
  void StartBlinkFrame();
  void StopBlinkFrame();
  void EnableQuestionmark();
  void DisableQuestionmark();
  /// Opens the scroll on what the slot shows.
  void ShowInfo();
  void Disable();
  void Enable();
  void SinusScaleMainIcon();
  void SinusScaleOff();
  void SetBackgroundColor(Color NewColor);

  Ref<SpriteView> MainIcon, SelectionRing, CorrespondingItem;
  /// "Good", "Building" or "".
  std::string MyType;
  std::string MyGood, MyBuilding;
  /// The large mark is for consumers, the small one for goods.
  Ref<SpriteView> QuestionmarkSprite, QuestionmarkSpriteShadow;
  Ref<SpriteView> QuestionmarkSpriteSmall, QuestionmarkSpriteShadowSmall;
  Ref<TextMesh> CountText, CountTextShadow;
  bool questionmarkOn = false, isHighlighted = false, disabled = false;
  Vec2 MainIconDefaultScale{1};
  bool sinusScaling = false;
  float t = 0;
  float Speed = 5;
  Color DefaultBackgroundColor;
  /// The small second icon.
  Ref<SpriteView> BuildingSprite;

 private:
  void TapHighlighted();
  void Select();
  void TapConsumer();
  void ShowMarks(bool large, bool small);
  void SetMainIcon(const Sprite* sprite, float scale);
  Routine BlinkFrameCoroutine();
};

}  // namespace hearthmere
