// A good's picture with a count: the face of flying icons and of building costs.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class InventoryIcon_script : public Global_script {
 public:
  /// The count that asks for the picture alone.
  static constexpr int kNoCount = -9999;

  void Start() override;

  /// Binds the parts and takes their colours as the defaults; only the first call does anything.
  void Init();
  /// "" shows nothing.
  void Set(const std::string& Content, int Count);
  /// Marks a cost that the stock does not pay.
  void MarkRed();
  /// Marks a loss.
  void MarkCountRed();
  /// Offered: greys the icon out and empties its count.
  void Disable();
  void BackToDefault();

  Ref<SpriteView> IconSprite;
  int MyCount = 0;
  std::string MyIconString;
  Ref<TextMesh> CountText, CountTextShadow;
  /// Only on widgets with a second child.
  Ref<TextMesh> PlusMinusText, PlusMinusTextShadow;
  Color DefaultColor, DefaultTextColor;
};

}  // namespace hearthmere
