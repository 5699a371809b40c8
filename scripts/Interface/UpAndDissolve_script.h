// Lets an icon rise up the screen and then removes it.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class UpAndDissolve_script : public Global_script {
 public:
  UpAndDissolve_script() = default;
  void Update() override;

  /// Offered: swells the icon for a moment.
  void Plop();
  Routine PlopCoroutine();

  /// Seconds since the effect was added.
  float Timer = 0;

 protected:
  UpAndDissolve_script(float speed, float lifetime) : speed_(speed), lifetime_(lifetime) {}

 private:
  float speed_ = 0.6f;
  float lifetime_ = 2.4f;
};

}  // namespace hearthmere
