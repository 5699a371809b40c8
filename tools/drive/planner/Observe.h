// Reads the running game as a person sees it: never the stack's order, the diamonds or the dice.
#pragma once

#include "tools/drive/planner/Situation.h"

namespace hearthmere::planner {

Situation Observe();

}  // namespace hearthmere::planner
