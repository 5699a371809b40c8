// The list that scripts use.
#pragma once

#include <algorithm>
#include <vector>

namespace platform {

[[noreturn]] void ThrowOutOfRange(int index, int count);

/// A vector counted in ints, whose wrong index throws instead of corrupting memory.
template <class T>
class List : public std::vector<T> {
 public:
  using std::vector<T>::vector;

  decltype(auto) operator[](int index) { return std::vector<T>::operator[](Checked(index)); }
  decltype(auto) operator[](int index) const { return std::vector<T>::operator[](Checked(index)); }
  decltype(auto) front() { return (*this)[0]; }
  decltype(auto) front() const { return (*this)[0]; }
  decltype(auto) back() { return (*this)[Count() - 1]; }
  decltype(auto) back() const { return (*this)[Count() - 1]; }

  int Count() const { return static_cast<int>(this->size()); }
  /// The position of the first equal element, or -1.
  int IndexOf(const auto& value) const {
    const auto found = std::find(this->begin(), this->end(), value);
    return found == this->end() ? -1 : static_cast<int>(found - this->begin());
  }
  bool Contains(const auto& value) const { return IndexOf(value) >= 0; }
  void RemoveAt(int index) { this->erase(this->begin() + Checked(index)); }
  /// Removes the first equal element and tells whether there was one.
  bool Remove(const auto& value) {
    const int index = IndexOf(value);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }
  void InsertAt(int index, T value) {
    if (index != Count()) Checked(index);
    this->insert(this->begin() + index, std::move(value));
  }
  void Append(const List& more) { this->insert(this->end(), more.begin(), more.end()); }

 private:
  int Checked(int index) const {
    if (index < 0 || index >= Count()) ThrowOutOfRange(index, Count());
    return index;
  }
};

/// Whether any range, a constant table for instance, holds the value.
bool Contains(const auto& range, const auto& value) {
  return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

}  // namespace platform
