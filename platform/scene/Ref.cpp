/*
 * Gives each Referable a generation counter that outlives it. The destructor raises the counter
 * and hands it on for reuse, so a Ref that remembers the older number reads as none without
 * touching the dead object.
 */
#include "platform/scene/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <stdexcept>
#include <vector>

namespace platform {
namespace {

// A deque, because its elements stay where they are while it grows.
std::deque<std::uint32_t> generations;
std::vector<std::uint32_t*> freeSlots;

}  // namespace

Referable::Referable() {
  if (freeSlots.empty()) freeSlots.push_back(&generations.emplace_back(0));
  slot_ = freeSlots.back();
  freeSlots.pop_back();
}

Referable::~Referable() {
  ++*slot_;
  freeSlots.push_back(slot_);
}

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  std::string name = readable ? readable.get() : type.name();
  // For a pointer type the name reads like "platform::Object*"; without the star and what precedes
  // the last colon, "Object" is left.
  if (name.ends_with('*')) name.pop_back();
  return name.substr(name.rfind(':') + 1);
}

void ThrowNone(const std::type_info& pointerType) {
  throw std::runtime_error("used a reference to no " + TypeName(pointerType));
}

}  // namespace platform
