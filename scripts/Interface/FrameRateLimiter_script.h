// Caps the frame rate.
#pragma once

#include "scripts/Prelude.h"

namespace hearthmere {

class FrameRateLimiter_script : public Component {
 public:
  void Start() override;
};

}  // namespace hearthmere
