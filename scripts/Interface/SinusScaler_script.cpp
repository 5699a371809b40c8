// Makes the icon of a marker button pulse together with its shadow.
#include "scripts/Interface/SinusScaler_script.h"

namespace hearthmere {
namespace {

constexpr int kShadowSibling = 2;

}  // namespace

REGISTER_COMPONENT(SinusScaler_script);

void SinusScaler_script::Start() {
  DefaultScale = Self().LocalScale();
  Shadow = Self().Parent()->Child(kShadowSibling);
}

void SinusScaler_script::Update() {
  if (!sinusScaling) return;
  NewSinusScaler_script::Update();
  Shadow->SetLocalScale(Self().LocalScale());
}

void SinusScaler_script::SinusScaleOn() {
  DefaultScale = Self().LocalScale();
  sinusScaling = true;
}

void SinusScaler_script::SinusScaleOff() {
  NewSinusScaler_script::SinusScaleOff();
  Self().Parent()->Child(kShadowSibling).SetLocalScale(DefaultScale);
}

}  // namespace hearthmere
