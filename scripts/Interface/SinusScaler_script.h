// Makes the icon of a marker button pulse together with its shadow.
#pragma once

#include "scripts/Interface/NewSinusScaler_script.h"

namespace hearthmere {

class SinusScaler_script : public NewSinusScaler_script {
 public:
  void Start() override;
  void Update() override;

  /// Pulses around the present scale, since the marker resizes its icons.
  void SinusScaleOn() override;
  void SinusScaleOff() override;

  /// Child 2 of the icon's parent.
  Ref<Object> Shadow;
};

}  // namespace hearthmere
