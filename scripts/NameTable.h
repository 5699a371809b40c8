// Constant tables that lead from one name to another.
#pragma once

#include <span>
#include <string_view>

namespace hearthmere {

struct NamePair {
  std::string_view from, to;
};

/// Where the table leads from that name, or the fallback.
constexpr std::string_view LookUp(std::span<const NamePair> table, std::string_view name,
                                  std::string_view fallback = {}) {
  for (const NamePair& pair : table) {
    if (pair.from == name) return pair.to;
  }
  return fallback;
}

}  // namespace hearthmere
