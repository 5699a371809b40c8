// Makes the shepherd known to scene files.
#include "scripts/Landscape/Sheepherd_script.h"

namespace hearthmere {

REGISTER_COMPONENT(Sheepherd_script);

}  // namespace hearthmere
