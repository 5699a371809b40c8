// One of the campaign menu's three level buttons.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class Level_script;
class StarInfo_script;

class ButtonLevelPlus_script : public Global_script {
 public:
  void Start() override;

  /// Shows `MyLevel` and tells it its number; hides the button for a blank slot.
  void Refresh();
  /// The number of `MyLevel`, or 0 for a blank slot.
  int GetLevelNumber() const;

  Ref<Level_script> MyLevel;
  Ref<StarInfo_script> StarInfo;
  Ref<SpriteView> IconSprite;
  Ref<TextMesh> SizeText, SizeTextShadow;
  /// Marks a target that counts the gain of one turn.
  Ref<SpriteView> Arrow;
  Ref<TextMesh> NumberText, NumberTextShadow, NumberTextShadow2;
  Ref<Object> HighscoreButton;
  std::string OrigName;

 private:
  void ShowRating();
  void ShowTarget();
  void ShowNumber();
};

}  // namespace hearthmere
