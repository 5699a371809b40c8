// The bobbing arrow that points a new player at something.
#include "scripts/Interface/DancingArrow_script.h"

namespace hearthmere {
namespace {

constexpr float kShownDepth = -99.69f;
/// In radians per second.
constexpr float kBobSpeed = 3;
constexpr float kBobAmplitude = 0.15f;
/// The arrow drops in from a little higher than it bobs.
constexpr float kFirstAmplitude = 0.2f;

}  // namespace

REGISTER_COMPONENT(DancingArrow_script);

void DancingArrow_script::Start() { ArrowSprite = Self().Child(0).Sprite(); }

void DancingArrow_script::Update() {
  SinValue += kBobSpeed * Time::Delta();
  Self().SetLocalY(kBobAmplitude * (std::sin(SinValue) + 1));
}

void DancingArrow_script::Hide() {
  // Left under its target, it would come back into view when the target is hidden and shown again.
  Self().SetParent(Require("GUIlayer"));
  Self().SetPosition({0, 0, depth::kHidden});
}

void DancingArrow_script::AttachToTransform(Object& target) {
  Self().SetPosition(target.XY(), kShownDepth);
  Self().SetParent(target);
  SinValue = kPi / 2 + 8 * Time::Delta();
  Self().SetLocalY(kFirstAmplitude * (std::sin(SinValue) + 1));
}

}  // namespace hearthmere
