// Keeps a menu's back, quit or main-menu button in the bottom left corner.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class Back_Button_script : public Global_script {
 public:
  /// Moves to the corner and lines up the siblings that share its row.
  void PositionMyself();
};

}  // namespace hearthmere
