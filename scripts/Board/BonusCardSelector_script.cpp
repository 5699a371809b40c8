/*
 * Writes the present count into a label and its shadow, the shadow being a child of the label's
 * object.
 */
#include "scripts/Board/BonusCardSelector_script.h"

namespace hearthmere {

REGISTER_COMPONENT(BonusCardSelector_script);

void BonusCardSelector_script::Start() {
  CountText = Self().Child(0).Text();
  CountTextShadow = Self().Child(0).Child(0).Text();
}

void BonusCardSelector_script::UpdateCountText() {
  CountText->text = CountTextShadow->text = std::to_string(Count);
}

}  // namespace hearthmere
