// Speeds the sails up, turns them and lets them run down.
#include "scripts/_NPC/MillRotator_script.h"

namespace hearthmere {

REGISTER_COMPONENT(MillRotator_script);

namespace {

constexpr float kFullSpeed = 20;

}  // namespace

void MillRotator_script::Update() {
  RotationSpeed = MoveToward(RotationSpeed, rotating ? kFullSpeed : 0.0f, 1);
  FRotation -= Time::Delta() * RotationSpeed;
  if (FRotation < 0) FRotation += 360;
  QRotation = FRotation;
  Self().SetRotation(QRotation);
}

}  // namespace hearthmere
