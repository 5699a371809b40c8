// The short rise of the icon that marks a free card.
#pragma once

#include "scripts/Interface/UpAndDissolve_script.h"

namespace hearthmere {

class UpAndDissolve1_script : public UpAndDissolve_script {
 public:
  UpAndDissolve1_script();
};

}  // namespace hearthmere
