// A label that shows how many bonus cards there are.
#pragma once

#include "scripts/Prelude.h"

namespace hearthmere {

class BonusCardSelector_script : public Component {
 public:
  void Start() override;
  /// Offered: writes `Count` into the label and its shadow.
  void UpdateCountText();

  Ref<TextMesh> CountText, CountTextShadow;
  int Count = 0;
};

}  // namespace hearthmere
