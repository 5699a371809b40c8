/*
 * Registers the font marker component, which adds no behaviour here.
 */
#include "scripts/Language/FontSwitcher_script.h"

namespace hearthmere {

REGISTER_COMPONENT(FontSwitcher_script);

}  // namespace hearthmere
