// Finds a good plan by trying small changes to the last one.
#pragma once

#include <random>

#include "tools/drive/planner/Forecast.h"

namespace hearthmere::planner {

/// With `afresh` it also makes a new plan from nothing, and keeps the better of the two.
Plan ImprovePlan(const Situation& situation, Plan plan, bool afresh, std::mt19937& random);

}  // namespace hearthmere::planner
