// Makes an object pulse a little above its size.
#pragma once

#include "scripts/Prelude.h"

namespace hearthmere {

class NewSinusScaler_script : public Component {
 public:
  void Configure(Fields& fields) override;
  void Update() override;

  virtual void SinusScaleOn();
  /// Returns to the scale that the object had when it was first switched.
  virtual void SinusScaleOff();

  /// The scale at rest; negative until it is recorded.
  Vec2 DefaultScale{-1};
  bool sinusScaling = false;
  /// The phase, and how fast it runs.
  float t = 0, Speed = 4;
  /// The scale swings by `Strength` around `Middle` times the scale at rest.
  float Middle = 1.2f, Strength = 0.1f;

 private:
  void RecordRestScale();
};

}  // namespace hearthmere
