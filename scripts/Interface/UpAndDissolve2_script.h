// A short rise that lingers a little longer.
#pragma once

#include "scripts/Interface/UpAndDissolve_script.h"

namespace hearthmere {

class UpAndDissolve2_script : public UpAndDissolve_script {
 public:
  UpAndDissolve2_script();
};

}  // namespace hearthmere
