// Lets the logo breathe.
#include "scripts/Interface/NewSinusScalerMainMenuLogo_script.h"

namespace hearthmere {

REGISTER_COMPONENT(NewSinusScalerMainMenuLogo_script);

NewSinusScalerMainMenuLogo_script::NewSinusScalerMainMenuLogo_script() {
  Speed = 1;
  Middle = 1;
  Strength = 0.015f;
}

}  // namespace hearthmere
