// Keeps the objects of a class side by side, in the order in which they are made.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace platform {

/// Memory for things of one size, taken from blocks of many. The renderer looks at every sprite and text of
/// a scene each frame, right after the graphics' threads have filled the cache with pixels. Scattered over
/// the heap, each one then costs a wait for memory of its own; in a row, the processor reads them ahead.
template <std::size_t Size, std::size_t Alignment>
class Pool {
 public:
  /// Room for one, the lowest free in a new or emptied pool.
  static void* Take() {
    Pool& pool = Instance();
    if (pool.free_.empty()) pool.AddBlock();
    void* place = pool.free_.back();
    pool.free_.pop_back();
    ++pool.taken_;
    return place;
  }
  /// Takes back what `Take` gave.
  static void Give(void* place) {
    Pool& pool = Instance();
    pool.free_.push_back(place);
    // A scene is let go whole before the next is made: that one then lies in a row again.
    if (--pool.taken_ == 0) pool.Reorder();
  }

 private:
  static constexpr std::size_t kPerBlock = 256;
  struct alignas(Alignment) Cell {
    std::byte bytes[Size];
  };

  /// Never destroyed, since the things in it may outlive the other statics.
  static Pool& Instance() {
    static Pool* const pool = new Pool;
    return *pool;
  }
  void AddBlock() {
    blocks_.push_back(std::make_unique_for_overwrite<Cell[]>(kPerBlock));
    AddFree(blocks_.back().get());
  }
  /// The list is taken from the back, so that the block is handed out front to back.
  void AddFree(Cell* block) {
    for (std::size_t cell = kPerBlock; cell-- > 0;) free_.push_back(&block[cell]);
  }
  void Reorder() {
    free_.clear();
    for (auto block = blocks_.rbegin(); block != blocks_.rend(); ++block) AddFree(block->get());
  }

  std::vector<std::unique_ptr<Cell[]>> blocks_;
  std::vector<void*> free_;
  std::size_t taken_ = 0;
};

#if defined(__SANITIZE_ADDRESS__)
/// The sanitizer sees what is used after it is freed only in memory of the heap's own.
constexpr bool kPooling = false;
#else
constexpr bool kPooling = true;
#endif

/// Gives a class its memory from a pool. A derived class of another size is served by the heap.
template <class T>
struct Pooled {
  static void* operator new(std::size_t size) {
    return kPooling && size == sizeof(T) ? Pool<sizeof(T), alignof(T)>::Take() : ::operator new(size);
  }
  static void operator delete(void* place, std::size_t size) {
    if (kPooling && size == sizeof(T)) {
      Pool<sizeof(T), alignof(T)>::Give(place);
    } else {
      ::operator delete(place);
    }
  }
};

}  // namespace platform
