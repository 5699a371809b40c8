// Marks a text whose font follows the language. The fonts fall back by themselves, so it has no steps.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class FontSwitcher_script : public Global_script {};

}  // namespace hearthmere
