// Writes the frame rate into its text.
#pragma once

#include "scripts/Prelude.h"

namespace hearthmere {

class fpsCounter_script : public Component {
 public:
  void Update() override;

 private:
  int shown_ = -1;
};

}  // namespace hearthmere
