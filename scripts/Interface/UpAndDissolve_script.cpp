// Lets an icon rise up the screen and then removes it.
#include "scripts/Interface/UpAndDissolve_script.h"
#include "scripts/Routines.h"

namespace hearthmere {
namespace {

struct PlopStep {
  float scale;
  float seconds;
};

constexpr std::array kPlop = {PlopStep{1.3f, 0.075f}, PlopStep{1.5f, 0.2f}, PlopStep{1.3f, 0.075f}};

}  // namespace

REGISTER_COMPONENT(UpAndDissolve_script);

void UpAndDissolve_script::Update() {
  Self().SetXY(Self().XY() + GlobalVectorUp * speed_ * Time::Delta());
  Timer += Time::Delta();
  // At the default speed of 0.6 and lifetime of 2.4 the icon climbs about 1.44 units first.
  if (Timer > lifetime_) Self().Destroy();
}

void UpAndDissolve_script::Plop() { StartRoutine(routine::kPlopCoroutine, PlopCoroutine()); }

Routine UpAndDissolve_script::PlopCoroutine() {
  const Vec2 rest = Self().LocalScale();
  for (const PlopStep& step : kPlop) {
    Self().SetLocalScale(rest * step.scale);
    co_await Seconds(step.seconds);
  }
  Self().SetLocalScale(rest);
}

}  // namespace hearthmere
