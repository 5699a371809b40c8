// Looks a saved game over before it is loaded.
#pragma once

#include <string>

namespace hearthmere {

/// The first key of the slot whose value no game can have had, or "" for a slot that is safe to load.
/// Only reads the store.
std::string FindSlotDamage(const std::string& prefix, bool campaign);

}  // namespace hearthmere
