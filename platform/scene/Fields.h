// Hands a component the values that a scene or template sets on it.
#pragma once

#include <cstdint>

#include "platform/scene/Node.h"
#include "platform/scene/Object.h"

namespace platform {

/// A field that is absent keeps its default; one that nobody reads is reported as unknown.
class Fields {
 public:
  Fields(const Node& node, Object& owner) : node_(node), owner_(owner) {}

  /// Anything that a Node can be read into.
  template <class T>
  void Read(std::string_view name, T& value) {
    if (const Node* field = Take(name)) field->Into(value);
  }
  /// The nearest object of the given name (below the owner, then below its parent, and so on
  /// outward), or that object's component.
  template <class T>
  void Read(std::string_view name, Ref<T>& value) {
    const Node* field = Take(name);
    if (!field) return;
    if constexpr (std::same_as<T, Object>) {
      value = Nearest(*field);
    } else {
      value = Nearest(*field).template Get<T>();
      if (!value) field->Fail("\"" + field->scalar + "\" carries no " + TypeName(typeid(T)));
    }
  }
  /// The field as it is written, or null.
  const Node* Take(std::string_view name);
  /// Rejects the content, naming the place of the field or else of the component.
  [[noreturn]] void Fail(std::string_view name, std::string_view reason) const;
  void RejectUnknown() const;

 private:
  Object& Nearest(const Node& name) const;

  const Node& node_;
  Object& owner_;
  std::uint64_t taken_ = 0;
};

}  // namespace platform
