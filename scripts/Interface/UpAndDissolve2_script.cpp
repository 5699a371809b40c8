// A short rise that lingers a little longer.
#include "scripts/Interface/UpAndDissolve2_script.h"

namespace hearthmere {

REGISTER_COMPONENT(UpAndDissolve2_script);

UpAndDissolve2_script::UpAndDissolve2_script() : UpAndDissolve_script(/*speed=*/0.5f, /*lifetime=*/1.2f) {}

}  // namespace hearthmere
