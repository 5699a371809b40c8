/*
 * Throws the error for List's index checks, keeping fmt out of the header.
 */
#include "platform/scene/List.h"

#include <fmt/core.h>

#include <stdexcept>

namespace platform {

void ThrowOutOfRange(int index, int count) {
  throw std::out_of_range(fmt::format("index {} in a list of {}", index, count));
}

}  // namespace platform
