/*
 * Checks a routine name against the declared list and hands it back, so that the check can be
 * wrapped around an argument.
 */
#include "scripts/Routines.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace hearthmere::routine {

// Compares by text, not by address, so a name built at run time passes too. The result views the
// caller's text and lives no longer than that.
std::string_view Known(std::string_view name) {
  if (std::ranges::find(kAll, name) == kAll.end())
    throw std::runtime_error("there is no routine \"" + std::string(name) + "\"");
  return name;
}

}  // namespace hearthmere::routine
