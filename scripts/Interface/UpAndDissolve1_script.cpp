// The short rise of the icon that marks a free card.
#include "scripts/Interface/UpAndDissolve1_script.h"

namespace hearthmere {

REGISTER_COMPONENT(UpAndDissolve1_script);

UpAndDissolve1_script::UpAndDissolve1_script() : UpAndDissolve_script(/*speed=*/0.5f, /*lifetime=*/1.0f) {}

}  // namespace hearthmere
