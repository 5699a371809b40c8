// Keeps a menu's next button in the bottom right corner.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class Next_Button_script : public Global_script {
 public:
  void PositionMyself();
};

}  // namespace hearthmere
