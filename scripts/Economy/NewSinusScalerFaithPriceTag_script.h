// Makes a faith price tag pulse in step with the others.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class NewSinusScalerFaithPriceTag_script : public Global_script {
 public:
  void Configure(Fields& fields) override;
  void Start() override;
  void Update() override;

  void SinusScaleOn();
  void SinusScaleOff();

  /// The scale at rest, taken on first use.
  std::optional<Vec2> DefaultScale;
  bool sinusScaling = false;
  float t = 0;
};

}  // namespace hearthmere
