// Numbers that the program gives its scene files: a count that follows from the program's own tables
// is written "$name" there, and the scene grows with the tables.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct SceneNumber {
  static bool Register(std::string name, int value);
  /// The number that scene files know by that name, without its "$", if the program gives one.
  static std::optional<int> Find(std::string_view name);
};

}  // namespace platform

/// Makes a number known to scene files as "$name". Stands once, beside the table that it follows from.
#define REGISTER_SCENE_NUMBER(name, value)                      \
  [[maybe_unused]] static const bool kRegisteredNumber_##name = \
      ::platform::SceneNumber::Register(#name, value)
