// Keeps the characters in use on one texture, each at its size in real pixels.
#pragma once

#include <unordered_map>

#include "platform/sdl/Fonts.h"
#include "platform/sdl/Sdl.h"

namespace platform {

class GlyphCache {
 public:
  struct Entry {
    /// In pixels from the pen.
    Rect place;
    /// On the texture: `min` goes with the place's bottom left corner.
    Rect uv;
  };

  GlyphCache(SDL_Renderer* renderer, Fonts& fonts);

  /// The character, drawn now if it is new; null once the texture is full.
  const Entry* Get(const Fonts::Look& look);
  bool Full() const { return full_; }
  /// Forgets all characters. With `larger`, the texture also doubles its sides, as far as it may.
  void Reset(bool larger);
  SDL_Texture* Texture() const { return texture_.get(); }

 private:
  Entry Store(const Fonts::Bitmap& bitmap, const SDL_Rect& cell);

  SDL_Renderer* renderer_;
  Fonts& fonts_;
  Owned<SDL_Texture> texture_;
  int side_ = 0;
  std::unordered_map<std::uint64_t, Entry> entries_;
  /// Characters are put left to right on shelves.
  glm::ivec2 next_{0};
  int shelfHeight_ = 0;
  bool full_ = false;
};

}  // namespace platform
