// The plate of one good: its picture, stock, last gain, trend and fill bar.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class ProgressBar_script;
class UpDownIndicator_script;

class InventoryPlate_script : public Global_script {
 public:
  /// A plate of this name shows the stock without the capacity.
  static constexpr char kStockOnlyName[] = "TmpPlate";

  /// Binds the parts; the fill bar takes the colour of the good shown.
  void Init();
  void Set(const std::string& Content);
  /// Brings the stock and the fill bar up to date.
  void Refresh();
  void RefreshGain();
  void ShowUpDownIndicator();
  /// Takes the gain and the trend sign away.
  void HideInfoPart();
  /// Offered: blinks the brackets around the gain.
  void BlinkBrackets();

  std::string MyIconString;
  int MyCount = 0, StorageMax = 0, MyGain = 0;
  Ref<SpriteView> IconSprite;
  Ref<TextMesh> CountText, CountTextShadow, GainText, GainTextShadow;
  Ref<UpDownIndicator_script> UpDownIndicator;
  /// None on plates without a bar.
  Ref<ProgressBar_script> MyProgressBar;
};

/// Clears the selection, unless that is the statistics scroll, and flashes the brackets twice.
Routine BlinkBracketsCoroutine(Ref<Global_script> plate, Ref<SpriteView> brackets);

}  // namespace hearthmere
