// Lets the logo breathe.
#pragma once

#include "scripts/Interface/NewSinusScaler_script.h"

namespace hearthmere {

class NewSinusScalerMainMenuLogo_script : public NewSinusScaler_script {
 public:
  NewSinusScalerMainMenuLogo_script();
};

}  // namespace hearthmere
