// Draws a scene: culled, sorted by depth and handed to SDL in few batches.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/Atlas.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/GlyphCache.h"

namespace platform {

class Renderer {
 public:
  /// Where the renderer tells of a page that it cannot read.
  using Log = std::function<void(std::string_view)>;

  Renderer(SDL_Window* window, const Atlas& atlas, Fonts& fonts, Log log);

  /// Works out the frame's vertices for a screen of that many pixels.
  void Build(const Scene& scene, glm::ivec2 screenSize);
  /// Draws the built frame with its top left corner there, and bars around it.
  void Submit(glm::ivec2 corner = {0, 0});
  /// Waits until the graphics have drawn what was submitted. A window's present does that; without a window,
  /// the frames queue up, and their memory with them.
  void AwaitPixels();
  /// Draws the built frame into a PNG file. Throws if that fails.
  void Save(const std::filesystem::path& file);
  /// Reads these atlas pages now, before a frame needs them.
  void Read(const std::vector<std::string>& pageNames);
  /// Whether the atlas page is in memory. Each is read when it is first drawn, and let go once no frame has
  /// drawn it for a few seconds.
  bool Holds(int page) const { return pages_[page].texture != nullptr; }

  int DrawCalls() const { return static_cast<int>(batches_.size()); }
  SDL_Renderer* Sdl() const { return renderer_.get(); }

 private:
  struct Page {
    Owned<SDL_Texture> texture;
    Vec2 size{0};
    /// The number of the last frame that drew from it.
    std::uint64_t lastDrawn = 0;
    /// Read ahead, and not drawn since: only the wait for disuse lets it go.
    bool readAhead = false;
    /// Its file could not be read, which was told once; its pictures are left out.
    bool unreadable = false;
  };
  /// Quads in a row that share a texture.
  struct Batch {
    SDL_Texture* texture;
    int firstVertex, quads;
  };
  /// One visual in view, with the placement that takes its space to the screen.
  struct Item {
    Affine toScreen;
    const SpriteView* sprite;
    const TextMesh* text;
  };

  void Gather(const Scene& scene);
  void AddItems();
  void AddSprite(const SpriteView& view, const Affine& toScreen);
  void AddSliced(const Picture& picture, const Rect& extent, const Rect& uv);
  void AddTiled(const Picture& picture, const Rect& extent, const Rect& uv);
  void AddText(const TextMesh& text, const Affine& toScreen, bool rim);
  void AddQuad(const Rect& place, const Rect& uv);
  /// The page in memory, read if need be; null if it cannot be read.
  Page* PageAt(int index);
  void ReleaseIdlePages();

  Owned<SDL_Renderer> renderer_;
  const Atlas& atlas_;
  Log log_;
  std::vector<Page> pages_;
  GlyphCache glyphs_;
  /// The frames built so far.
  std::uint64_t frame_ = 0;

  Rect screen_;
  SDL_Color background_{};
  std::vector<Item> items_;
  /// The items' depths, negated, and their indexes: sorted, this is the order of drawing.
  std::vector<std::pair<float, int>> order_;
  /// What the next quads are drawn with.
  struct {
    SDL_Texture* texture = nullptr;
    Affine toScreen;
    SDL_Color color{};
  } brush_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indexes_;
  std::vector<Batch> batches_;
};

}  // namespace platform
