// Turns the sails of a mill while the miller works.
#pragma once

#include "scripts/Prelude.h"

namespace hearthmere {

class MillRotator_script : public Component {
 public:
  void Update() override;

  /// The sails' angle in degrees, and the rotation made of it.
  float FRotation = 0;
  float QRotation = 0;
  bool rotating = false;
  /// Degrees a second, clockwise.
  float RotationSpeed = 0;
};

}  // namespace hearthmere
