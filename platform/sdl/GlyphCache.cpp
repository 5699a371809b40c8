/*
 * Rasterises a character at its first request, packs it into a shared texture and hands out its
 * place and texture coordinates. Once a character finds no room, Get serves just those already
 * stored until Reset empties the cache. Reset also invalidates the entries handed out before.
 */
#include "platform/sdl/GlyphCache.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

constexpr int kFirstSide = 1024;
constexpr int kLargestSide = 4096;
/// A clear pixel around each character keeps its neighbours out of the filter.
constexpr int kGutter = 1;
// Coverage goes into alpha alone. The clear pixels are white too, so that the linear filter does
// not darken the edges.
constexpr Uint32 kClearWhite = 0x00ffffff;

}  // namespace

GlyphCache::GlyphCache(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {
  Reset(true);
}

void GlyphCache::Reset(bool larger) {
  entries_.clear();
  next_ = {0, 0};
  shelfHeight_ = 0;
  full_ = false;
  if (!larger || side_ == kLargestSide) return;
  // The side starts at 0, so the constructor's call makes the first texture, of 1024.
  side_ = std::max(side_ * 2, kFirstSide);
  texture_ =
      Own(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side_, side_),
          "cannot make the texture for text");
  SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
}

const GlyphCache::Entry* GlyphCache::Get(const Fonts::Look& look) {
  if (const auto found = entries_.find(look.Key()); found != entries_.end()) return &found->second;
  if (full_) return nullptr;

  const Fonts::Bitmap bitmap = fonts_.Rasterise(look);
  const glm::ivec2 size = bitmap.size + 2 * kGutter;
  // At side 1024, a cell 30 wide at x = 1000 would end at 1030, so it opens a new shelf below the
  // tallest cell of this one.
  if (next_.x + size.x > side_) next_ = {0, next_.y + std::exchange(shelfHeight_, 0)};
  full_ = next_.y + size.y > side_;
  if (full_) return nullptr;

  const SDL_Rect cell{next_.x, next_.y, size.x, size.y};
  next_.x += size.x;
  shelfHeight_ = std::max(shelfHeight_, size.y);
  return &(entries_[look.Key()] = Store(bitmap, cell));
}

GlyphCache::Entry GlyphCache::Store(const Fonts::Bitmap& bitmap, const SDL_Rect& cell) {
  std::vector<Uint32> pixels(static_cast<std::size_t>(cell.w) * cell.h, kClearWhite);
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) {
      pixels[(y + kGutter) * cell.w + x + kGutter] |= Uint32{bitmap.coverage[y * bitmap.size.x + x]} << 24;
    }
  }
  SDL_UpdateTexture(texture_.get(), &cell, pixels.data(), cell.w * static_cast<int>(sizeof(Uint32)));

  // With the corner at (2, 10) and a bitmap of 8 by 12, the cell is 10 by 14 and the place runs
  // from (1, -3) to (11, 11).
  const Vec2 topLeft = bitmap.corner + glm::ivec2(-kGutter, kGutter);
  const auto side = static_cast<float>(side_);
  return {{topLeft - Vec2(0, cell.h), topLeft + Vec2(cell.w, 0)},
          {Vec2(cell.x, cell.y + cell.h) / side, Vec2(cell.x + cell.w, cell.y) / side}};
}

}  // namespace platform
