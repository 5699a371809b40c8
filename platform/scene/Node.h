// Content as plain values, each of which remembers where it was written.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/List.h"
#include "platform/scene/Math.h"

namespace platform {

/// A wrong or missing content file; its text reads "file:line: reason".
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A scalar, a list or an ordered map. Every reading that does not fit throws a ContentError.
struct Node {
  enum class Kind { kScalar, kList, kMap };

  Kind kind = Kind::kMap;
  /// The key under which this node stands in its map.
  std::string key;
  std::string scalar;
  /// The elements of a list or the entries of a map.
  std::vector<Node> items;
  std::shared_ptr<const std::string> file;
  int line = 0;

  /// The map's entry, or null.
  const Node* Find(std::string_view name) const;
  /// The map's entry, which must be there.
  const Node& operator[](std::string_view name) const;
  [[noreturn]] void Fail(std::string_view reason) const;
  /// Whether the two say the same, wherever they are written.
  bool SameAs(const Node& other) const;

  template <class T>
  T As() const {
    T value{};
    Into(value);
    return value;
  }
  void Into(std::string& value) const;
  void Into(bool& value) const;
  void Into(int& value) const;
  void Into(float& value) const;
  /// [x, y], or one number for both.
  void Into(Vec2& value) const;
  /// [x, y, z] or [x, y].
  void Into(Vec3& value) const;
  /// A name, "#rrggbb", "#rrggbbaa" or [r, g, b, a].
  void Into(Color& value) const;
  template <class T>
  void Into(List<T>& values) const {
    if (kind != Kind::kList) Fail("expected a list");
    values.clear();
    for (const Node& item : items) values.push_back(item.As<T>());
  }
};

}  // namespace platform
