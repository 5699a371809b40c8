// The seeds of the tests that tools/soak runs at length.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

namespace hearthmere {

/// The seeds from 1 to HEARTHMERE_ROUNDS, or to `few` where that is not set.
inline auto Rounds(unsigned few) {
  const char* wanted = std::getenv("HEARTHMERE_ROUNDS");
  return testing::Range(1u, 1 + (wanted ? static_cast<unsigned>(std::atoi(wanted)) : few));
}

}  // namespace hearthmere
