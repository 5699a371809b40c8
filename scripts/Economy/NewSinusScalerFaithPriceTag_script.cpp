/*
 * Swings the tag between 1.1 and 1.3 times its resting scale, on a phase read from the bible menu,
 * so that tags using it stay in step.
 */
#include "scripts/Economy/NewSinusScalerFaithPriceTag_script.h"

#include "scripts/Economy/BibleMenu_script.h"

namespace hearthmere {

REGISTER_COMPONENT(NewSinusScalerFaithPriceTag_script);

void NewSinusScalerFaithPriceTag_script::Configure(Fields& fields) {
  fields.Read("sinusScaling", sinusScaling);
}

void NewSinusScalerFaithPriceTag_script::Start() {
  if (sinusScaling) SinusScaleOn();
}

void NewSinusScalerFaithPriceTag_script::Update() {
  if (!sinusScaling) return;
  t = BibleMenu->PublicT;
  Self().SetLocalScale(*DefaultScale * (1.2f + 0.1f * std::sin(t)));
}

void NewSinusScalerFaithPriceTag_script::SinusScaleOn() {
  // Taken once, since a later call could catch the tag in mid-pulse and keep a swollen scale.
  if (!DefaultScale) DefaultScale = Self().LocalScale();
  sinusScaling = true;
}

void NewSinusScalerFaithPriceTag_script::SinusScaleOff() {
  if (DefaultScale) Self().SetLocalScale(*DefaultScale);
  sinusScaling = false;
}

}  // namespace hearthmere
