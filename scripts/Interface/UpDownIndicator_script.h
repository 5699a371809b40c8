// The sign on a goods plate that tells how the stock has changed.
#pragma once

#include "scripts/Prelude.h"

namespace hearthmere {

class UpDownIndicator_script : public Component {
 public:
  void Update() override;

  /// Shows "GreyLine", "GreenArrow", "RedArrow" or "OrangeLine"; any other text shows none.
  void Set(const std::string& setTo);
  /// Offered: takes the sign away after a while.
  void CloseAfterSeconds();

  bool shown = false;
  float CloseTimer = 0;
};

}  // namespace hearthmere
