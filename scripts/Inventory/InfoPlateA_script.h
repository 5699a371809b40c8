// A companion to a goods plate that shows the last gain, and can come and go on a timer.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class InventoryPlate_script;
class UpDownIndicator_script;

class InfoPlateA_script : public Global_script {
 public:
  void Configure(Fields& fields) override;
  void Update() override;

  /// Offered: finds the gain text and the trend sign.
  void Init();
  /// Shows the good's last gain, or "MAX" when its storage is full, and its trend.
  void Set(const std::string& Content);
  /// Offered: shows the good of its goods plate again.
  void Refresh();
  /// Offered: hides the plate and shows it again so many seconds later.
  void ShowAfterSeconds(float Seconds);
  /// Offered: destroys the plate so long after it has been shown.
  void CloseAfterSeconds(float Seconds);
  /// Offered: shows the plate's parts.
  void Activate();
  /// Offered: hides the plate's parts.
  void Deactivate();
  /// Offered: blinks the brackets around the gain.
  void BlinkBrackets();

  Ref<InventoryPlate_script> MyInventoryPlate;
  Ref<TextMesh> PerMinuteText, PerMinuteTextShadow;
  Ref<UpDownIndicator_script> UpDownIndicator;
  bool activated = true;
  /// The delay of the pending removal.
  float SecondsForIEnumerator = 0;
  float Timer = 0;
  /// The delay of the pending showing.
  float WaitForSeconds = 0;
  bool waitingToShow = false;

 private:
  void SetPartsActive(bool active);
  Routine CloseAfterSecondsCoroutine();
};

}  // namespace hearthmere
