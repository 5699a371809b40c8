// Makes an object pulse.
#include "scripts/Interface/NewSinusScaler_script.h"

namespace hearthmere {

REGISTER_COMPONENT(NewSinusScaler_script);

void NewSinusScaler_script::Configure(Fields& fields) { fields.Read("sinusScaling", sinusScaling); }

void NewSinusScaler_script::Update() {
  if (!sinusScaling) return;
  // Not at the start: the layout rescales what it puts on the interface layer after that.
  RecordRestScale();
  t += Time::Delta() * Speed;
  Self().SetLocalScale(DefaultScale * (Middle + Strength * std::sin(t)));
}

void NewSinusScaler_script::SinusScaleOn() {
  RecordRestScale();
  sinusScaling = true;
}

void NewSinusScaler_script::SinusScaleOff() {
  RecordRestScale();
  Self().SetLocalScale(DefaultScale);
  sinusScaling = false;
}

void NewSinusScaler_script::RecordRestScale() {
  if (DefaultScale.x < 0) DefaultScale = Self().LocalScale();
}

}  // namespace hearthmere
