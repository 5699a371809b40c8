// Marks a shepherd. The flock looks after itself, so there is nothing for him to do.
#pragma once

#include "scripts/Prelude.h"

namespace hearthmere {

class Sheepherd_script : public Component {};

}  // namespace hearthmere
