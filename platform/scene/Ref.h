// References that read as none once their object is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace platform {

/// Something a Ref can point at. It holds a slot, whose generation moves on when it goes.
class Referable {
 public:
  Referable();
  ~Referable();
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

  const std::uint32_t* Slot() const { return slot_; }

 private:
  std::uint32_t* slot_;
};

/// A class's name without its namespace, for the log.
std::string TypeName(const std::type_info& type);
[[noreturn]] void ThrowNone(const std::type_info& pointerType);

/// A reference to an object or component. Using a none throws. T need only be declared to hold one.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target)
      : target_(target), slot_(target ? target->Slot() : nullptr), generation_(slot_ ? *slot_ : 0) {}
  template <class U>
  requires std::derived_from<U, Referable> && std::convertible_to<U*, T*> Ref(U& target)
      : Ref(static_cast<T*>(&target)) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  /// The target, or null when there is none.
  T* Get() const { return slot_ && *slot_ == generation_ ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const {
    T* target = Get();
    if (!target) ThrowNone(typeid(T*));
    return target;
  }
  T& operator*() const { return *operator->(); }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* target_ = nullptr;
  const std::uint32_t* slot_ = nullptr;
  std::uint32_t generation_ = 0;
};

}  // namespace platform
