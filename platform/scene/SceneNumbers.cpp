/*
 * Keeps the numbers for scene files in one map, where the first value given for a name stays and a
 * second Register returns false.
 */
#include "platform/scene/SceneNumbers.h"

#include <map>

namespace platform {
namespace {

std::map<std::string, int, std::less<>>& KnownNumbers() {
  // Made on first use, because registrations run during static initialization, whose order across
  // source files is not fixed.
  static std::map<std::string, int, std::less<>> numbers;
  return numbers;
}

}  // namespace

bool SceneNumber::Register(std::string name, int value) {
  return KnownNumbers().emplace(std::move(name), value).second;
}

std::optional<int> SceneNumber::Find(std::string_view name) {
  const auto found = KnownNumbers().find(name);
  if (found == KnownNumbers().end()) return std::nullopt;
  return found->second;
}

}  // namespace platform
