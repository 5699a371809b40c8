#include "platform/sdl/Renderer.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/scene/SpriteView.h"
#include "platform/scene/TextMesh.h"
#include "platform/sdl/PageFile.h"

namespace platform {
namespace {

constexpr SDL_Color kBars{24, 18, 15, 255};
/// A copy may be stretched by this much before the next larger one is taken.
constexpr double kAllowedStretch = 1.1;
/// Larger characters are stretched, and no longer placed by quarters of a pixel.
constexpr float kLargestEm = 320;
constexpr float kLargestFineEm = 40;

SDL_Color ToSdl(Color color) {
  const auto byte = [](float share) {
    return static_cast<Uint8>(std::clamp(share, 0.0f, 1.0f) * 255 + 0.5f);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// Takes the turn out of a placement and keeps its scale, a mirroring included.
Affine Straightened(Affine toScreen) {
  const double mirror = toScreen.Determinant() < 0 ? -1 : 1;
  toScreen.xAxis = {mirror * glm::length(toScreen.xAxis), 0};
  toScreen.yAxis = {0, glm::length(toScreen.yAxis)};
  return toScreen;
}

const Picture::Copy& ChooseCopy(const Picture& picture, Vec2 drawnSize, const Affine& toScreen) {
  const double width = drawnSize.x * glm::length(toScreen.xAxis),
               height = drawnSize.y * glm::length(toScreen.yAxis);
  for (auto copy = picture.copies.rbegin(); copy != picture.copies.rend(); ++copy) {
    if (copy->width * kAllowedStretch >= width && copy->height * kAllowedStretch >= height) return *copy;
  }
  return picture.copies.front();
}

/// A page that no frame has drawn for this many gives its memory back, and is read again when next drawn:
/// ten seconds at the game's 30 frames a second. The achievements' pages, for one, are seldom seen.
constexpr std::uint64_t kFramesBeforeRelease = 300;

/// From this size on, a buffer has memory of its own, which goes back to the system when it is freed.
constexpr int kOwnMappingFrom = 128 * 1024;

/// The graphics pass large buffers through the heap. Once one was freed, glibc served the next ones from
/// the heap, and the holes that they left there stayed with the process: up to 19 MB of it.
void KeepLargeBuffersApart() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
#endif
}

/// The em in quarters of a pixel: in halves while that shows, so that zooming reuses characters.
std::uint16_t QuantisedSize(float em) {
  const float step = em < kLargestFineEm ? 0.5f : 1;
  return static_cast<std::uint16_t>(4 * step * std::max(1.0f, std::round(std::min(em, kLargestEm) / step)));
}

}  // namespace

Renderer::Renderer(SDL_Window* window, const Atlas& atlas, Fonts& fonts, Log log)
    : renderer_(Own(SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE), "cannot draw")),
      atlas_(atlas),
      log_(std::move(log)),
      pages_(atlas.pages.size()),
      glyphs_(renderer_.get(), fonts) {
  KeepLargeBuffersApart();
}

void Renderer::Build(const Scene& scene, glm::ivec2 screenSize) {
  ++frame_;
  screen_ = {{0, 0}, screenSize};
  background_ = scene.camera ? ToSdl(scene.camera->background) : kBars;
  Gather(scene);
  AddItems();
  // First drop the characters of earlier frames; only if this frame alone is too much, grow.
  for (const bool larger : {false, true}) {
    if (!glyphs_.Full()) break;
    glyphs_.Reset(larger);
    AddItems();
  }
  ReleaseIdlePages();
}

void Renderer::Gather(const Scene& scene) {
  items_.clear();
  order_.clear();
  if (!scene.camera) return;
  const Affine view = scene.camera->ToScreen();
  for (const Scene::Visual& visual : scene.visuals) {
    const SpriteView* sprite = visual.sprite.Get();
    const TextMesh* text = visual.text.Get();
    const bool shows = sprite ? sprite->enabled && sprite->sprite && sprite->color.a > 0
                              : text->enabled && !text->text.empty() && text->color.a > 0;
    const Object& object = sprite ? sprite->Self() : text->Self();
    if (!shows || !object.Active() || !Camera::Sees(view.depth + object.World().depth)) continue;

    Affine toScreen = view * object.World();
    if (sprite && sprite->upright) toScreen = Straightened(toScreen);
    if (!toScreen.Around(sprite ? sprite->Extent() : text->Layout().extent).Overlaps(screen_)) continue;
    order_.emplace_back(static_cast<float>(-toScreen.depth), static_cast<int>(items_.size()));
    items_.push_back({toScreen, sprite, text});
    // Marked before any is read, so that reading one lets go of none that this frame draws.
    if (sprite) {
      Page& page = pages_[sprite->sprite->picture->page];
      page.lastDrawn = frame_;
      page.readAhead = false;
    }
  }
  std::ranges::sort(order_);
}

void Renderer::AddItems() {
  vertices_.clear();
  batches_.clear();
  for (const auto& [nearness, index] : order_) {
    const Item& item = items_[index];
    if (item.sprite) {
      AddSprite(*item.sprite, item.toScreen);
      continue;
    }
    if (item.text->outline.a > 0) AddText(*item.text, item.toScreen, /*rim=*/true);
    AddText(*item.text, item.toScreen, /*rim=*/false);
  }
}

void Renderer::AddSprite(const SpriteView& view, const Affine& toScreen) {
  const Picture& picture = *view.sprite->picture;
  const Page* page = PageAt(picture.page);
  if (!page) return;
  const Rect extent = view.Extent();
  const bool sliced = view.size != Vec2(0) && picture.sliceMin + picture.sliceMax != Vec2(0);
  const Picture::Copy& copy =
      ChooseCopy(picture, sliced || view.tiled ? picture.box.Size() : extent.Size(), toScreen);
  const Rect uv{Vec2(copy.x, copy.y + copy.height) / page->size,
                Vec2(copy.x + copy.width, copy.y) / page->size};

  brush_ = {page->texture.get(), toScreen, ToSdl(view.color)};
  if (view.tiled) {
    AddTiled(picture, extent, uv);
  } else if (sliced) {
    AddSliced(picture, extent, uv);
  } else {
    AddQuad(extent, uv);
  }
}

void Renderer::AddSliced(const Picture& picture, const Rect& extent, const Rect& uv) {
  // Where the borders alone are too much, they shrink, all alike so that corners keep their shape.
  const Vec2 room = extent.Size() / glm::max(picture.sliceMin + picture.sliceMax, Vec2(0.001f));
  const float fit = std::min({room.x, room.y, 1.0f});
  const Vec2 uvPerUnit = uv.Size() / picture.box.Size();
  const std::array cuts{extent.min, extent.min + picture.sliceMin * fit, extent.max - picture.sliceMax * fit,
                        extent.max};
  const std::array uvs{uv.min, uv.min + picture.sliceMin * uvPerUnit, uv.max - picture.sliceMax * uvPerUnit,
                       uv.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      if (cuts[x].x >= cuts[x + 1].x || cuts[y].y >= cuts[y + 1].y) continue;
      AddQuad({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
              {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
    }
  }
}

void Renderer::AddTiled(const Picture& picture, const Rect& extent, const Rect& uv) {
  const Vec2 tile = picture.box.Size();
  const Rect seen = brush_.toScreen.Inverse().Around(screen_);
  const glm::ivec2 first = glm::floor((glm::max(seen.min, extent.min) - extent.min) / tile);
  const glm::ivec2 end = glm::ceil((glm::min(seen.max, extent.max) - extent.min) / tile);
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      const Rect place{extent.min + tile * Vec2(x, y),
                       glm::min(extent.min + tile * Vec2(x + 1, y + 1), extent.max)};
      AddQuad(place, {uv.min, uv.min + uv.Size() * place.Size() / tile});
    }
  }
}

void Renderer::AddText(const TextMesh& text, const Affine& toScreen, bool rim) {
  const double pixelsPerUnit = glm::length(toScreen.yAxis);
  // Text that stands straight and unsquashed is put on whole pixels, which keeps it crisp.
  const bool straight =
      glm::distance(toScreen.xAxis, {pixelsPerUnit, 0}) + glm::distance(toScreen.yAxis, {0, pixelsPerUnit}) <
      pixelsPerUnit / 100;
  for (const Glyph& glyph : text.Layout().glyphs) {
    const auto em = static_cast<float>(glyph.em * pixelsPerUnit);
    Fonts::Look look{glyph.character, QuantisedSize(em), 0, glyph.italic, rim};
    Affine placed{.origin = toScreen.Point(glyph.pen)};
    if (straight && em <= kLargestEm) {
      const double quarters =
          em < kLargestFineEm ? std::round(placed.origin.x * 4) : std::round(placed.origin.x) * 4;
      look.phase = static_cast<int>(quarters) & 3;
      placed.origin = {std::floor(quarters / 4), std::round(placed.origin.y)};
    } else {
      placed.xAxis = toScreen.xAxis * (4.0 * glyph.em / look.size);
      placed.yAxis = toScreen.yAxis * (4.0 * glyph.em / look.size);
    }
    const std::optional<Color> own = rim ? text.outline : text.plain ? std::nullopt : glyph.color;
    brush_ = {glyphs_.Texture(), placed, ToSdl(own ? own->WithAlpha(own->a * text.color.a) : text.color)};
    if (const GlyphCache::Entry* entry = glyphs_.Get(look)) AddQuad(entry->place, entry->uv);
  }
}

void Renderer::AddQuad(const Rect& place, const Rect& uv) {
  if (batches_.empty() || batches_.back().texture != brush_.texture) {
    batches_.push_back({brush_.texture, static_cast<int>(vertices_.size()), 0});
  }
  const int quad = batches_.back().quads++;
  if (static_cast<int>(indexes_.size()) == quad * 6) {
    for (const int corner : {0, 1, 2, 2, 1, 3}) indexes_.push_back(quad * 4 + corner);
  }
  const auto add = [&](float x, float y, float u, float v) {
    const Vec2 point = brush_.toScreen.Point({x, y});
    vertices_.push_back({{point.x, screen_.max.y - point.y}, brush_.color, {u, v}});
  };
  add(place.min.x, place.min.y, uv.min.x, uv.min.y);
  add(place.max.x, place.min.y, uv.max.x, uv.min.y);
  add(place.min.x, place.max.y, uv.min.x, uv.max.y);
  add(place.max.x, place.max.y, uv.max.x, uv.max.y);
}

Renderer::Page* Renderer::PageAt(int index) {
  Page& page = pages_[index];
  if (page.texture || page.unreadable) return page.texture ? &page : nullptr;
  // The pages that went out of view with the last frame make room for it first.
  for (Page& other : pages_) {
    if (other.texture && !other.readAhead && other.lastDrawn + 1 < frame_) other.texture.reset();
  }
  try {
    page.texture = ReadPage(Sdl(), atlas_.pages[index]);
  } catch (const std::runtime_error& error) {
    page.unreadable = true;
    log_(error.what());
    return nullptr;
  }
  int width = 0, height = 0;
  SDL_QueryTexture(page.texture.get(), nullptr, nullptr, &width, &height);
  page.size = {width, height};
  SDL_SetTextureBlendMode(page.texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(page.texture.get(), SDL_ScaleModeLinear);
  return &page;
}

void Renderer::Read(const std::vector<std::string>& pageNames) {
  for (const std::string& name : pageNames) {
    const int index = atlas_.pageNames.IndexOf(name);
    if (index < 0) throw std::runtime_error("the atlas has no page " + name);
    if (PageAt(index)) {
      pages_[index].lastDrawn = frame_;
      pages_[index].readAhead = true;
    }
  }
}

void Renderer::ReleaseIdlePages() {
  for (Page& page : pages_) {
    if (page.texture && frame_ - page.lastDrawn >= kFramesBeforeRelease) page.texture.reset();
  }
}

void Renderer::Submit(glm::ivec2 corner) {
  const bool barred = corner != glm::ivec2(0);
  const SDL_Color clear = barred ? kBars : background_;
  SDL_SetRenderDrawColor(Sdl(), clear.r, clear.g, clear.b, 255);
  SDL_RenderClear(Sdl());
  const SDL_Rect viewport{corner.x, corner.y, static_cast<int>(screen_.max.x),
                          static_cast<int>(screen_.max.y)};
  SDL_RenderSetViewport(Sdl(), &viewport);
  if (barred) {
    SDL_SetRenderDrawColor(Sdl(), background_.r, background_.g, background_.b, 255);
    SDL_RenderFillRect(Sdl(), nullptr);
  }
  for (const Batch& batch : batches_) {
    SDL_RenderGeometry(Sdl(), batch.texture, &vertices_[batch.firstVertex], batch.quads * 4, indexes_.data(),
                       batch.quads * 6);
  }
}

void Renderer::AwaitPixels() {
  Uint32 pixel = 0;
  const SDL_Rect corner{0, 0, 1, 1};
  SDL_RenderReadPixels(Sdl(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

void Renderer::Save(const std::filesystem::path& file) {
  const glm::ivec2 size = screen_.max;
  const std::string failure = "cannot write " + file.string();
  const auto target = Own(
      SDL_CreateTexture(Sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y), failure);
  const auto pixels =
      Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24), failure);
  SDL_SetRenderTarget(Sdl(), target.get());
  Submit();
  const int unread =
      SDL_RenderReadPixels(Sdl(), nullptr, SDL_PIXELFORMAT_RGB24, pixels->pixels, pixels->pitch);
  SDL_SetRenderTarget(Sdl(), nullptr);
  if (unread || IMG_SavePNG(pixels.get(), file.c_str()))
    throw std::runtime_error(failure + ": " + SDL_GetError());
}

}  // namespace platform
