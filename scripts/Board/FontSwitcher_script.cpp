/*
 * Registers the component and adds no behaviour of its own.
 */
#include "scripts/Board/FontSwitcher_script.h"

namespace hearthmere {

REGISTER_COMPONENT(FontSwitcher_script);

}  // namespace hearthmere
