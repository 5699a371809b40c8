/*
 * Turns pictures and their images into one PNG per page and the index that locates them.
 * WriteAtlas makes a set of framed, ever smaller copies for each picture, sorts the sets into
 * pages by name, and has WritePage lay out, paste, save and describe each page. The InParallel
 * loops share vectors that get their full size beforehand, and call i writes only slot i.
 */
#include "tools/bake-art/Atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

#include "tools/bake-art/Packer.h"
#include "tools/bake-art/Parallel.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// Halving stops under this length, which leaves a last copy of about 16 pixels.
constexpr int kShortestToHalve = 24;

/// A picture with its copies, largest first, each inside its gutter.
struct Sprite {
  // Points into the vector given to WriteAtlas, which has to outlive the sprite.
  const Picture* picture = nullptr;
  std::vector<Image> copies;
};

/// The sprites of one texture.
struct Page {
  std::string name;
  std::vector<Sprite> sprites;

  std::string FileName() const { return "atlas-" + name + ".png"; }
};

Sprite MakeSprite(const Picture& picture, const Image& image) {
  Sprite sprite{&picture, {image.WithGutter(picture.gutter)}};
  // An image of 100 x 40 also yields 50 x 20, 25 x 10 and 13 x 5, so four copies. Rounding up
  // keeps a thin side from reaching 0. Each copy is shrunk from the full image, so that rounding
  // errors do not add up.
  for (Size size = image.GetSize(); std::max(size.width, size.height) >= kShortestToHalve;) {
    size = {(size.width + 1) / 2, (size.height + 1) / 2};
    sprite.copies.push_back(image.Shrunk(size).WithGutter(picture.gutter));
  }
  // Comes after the gutters are on, so that transparent gutter pixels next to the picture take its
  // colour too.
  for (Image& copy : sprite.copies) copy.BleedColour();
  return sprite;
}

std::vector<Page> SortIntoPages(std::vector<Sprite> sprites) {
  std::vector<Page> pages;
  for (Sprite& sprite : sprites) {
    auto page = std::ranges::find(pages, sprite.picture->page, &Page::name);
    // Inserting at the end keeps the pages in the order in which the pictures first name them.
    if (page == pages.end()) page = pages.insert(page, {sprite.picture->page, {}});
    page->sprites.push_back(std::move(sprite));
  }
  return pages;
}

// The corners come back in the order of the sizes, sprite by sprite and copy by copy; WritePage
// has to walk the copies in that same order.
Packing LayOut(const Page& page) {
  std::vector<Size> sizes;
  for (const Sprite& sprite : page.sprites) {
    for (const Image& copy : sprite.copies) sizes.push_back(copy.GetSize());
  }
  if (const auto packing = Pack(sizes)) return *packing;
  throw std::runtime_error(
      fmt::format("the page \"{0}\" does not fit into {1} x {1} pixels", page.name, kLargestSide));
}

std::string Describe(const Sprite& sprite) {
  const Picture& picture = *sprite.picture;
  return fmt::format("picture {} {} {} {} {}", picture.id, picture.page, fmt::join(picture.box, " "),
                     fmt::join(picture.slice, " "), sprite.copies.size());
}

// The corner is that of the gutter, while the index gives the picture within it: a copy of 68 x 36
// at 10, 20 is listed as 12 22 64 32.
std::string Describe(const Image& copy, Point corner) {
  return fmt::format(" {} {} {} {}", corner.x + kGutterWidth, corner.y + kGutterWidth,
                     copy.GetSize().width - 2 * kGutterWidth, copy.GetSize().height - 2 * kGutterWidth);
}

/// Writes the page's PNG and returns its lines of the index.
std::string WritePage(const Page& page, const fs::path& folder) {
  const auto [size, corners] = LayOut(page);
  Image sheet(size);
  std::string lines = fmt::format("page {} {} {} {}\n", page.name, page.FileName(), size.width, size.height);
  auto corner = corners.begin();
  for (const Sprite& sprite : page.sprites) {
    lines += Describe(sprite);
    for (const Image& copy : sprite.copies) {
      sheet.Paste(copy, *corner);
      lines += Describe(copy, *corner++);
    }
    lines += '\n';
  }
  sheet.Save(folder / page.FileName());
  return lines;
}

/// Pages of earlier bakes that this one no longer has would be installed with the game.
void RemoveOtherPages(const std::vector<Page>& pages, const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    const bool page = name.starts_with("atlas-") && entry.path().extension() == ".png";
    if (page && std::ranges::find(pages, name, &Page::FileName) == pages.end()) fs::remove(entry.path());
  }
}

}  // namespace

void WriteAtlas(const std::vector<Picture>& pictures, const std::vector<Image>& images,
                const fs::path& folder) {
  std::vector<Sprite> sprites(pictures.size());
  // Relies on images[i] being the image of pictures[i].
  InParallel(sprites.size(), [&](size_t i) { sprites[i] = MakeSprite(pictures[i], images[i]); });
  const std::vector<Page> pages = SortIntoPages(std::move(sprites));

  // The index goes first and comes last, so that a broken-off bake never passes for a whole one.
  const fs::path index_file = folder / "atlas.txt";
  fs::remove(index_file);
  std::vector<std::string> lines(pages.size());
  InParallel(pages.size(), [&](size_t i) { lines[i] = WritePage(pages[i], folder); });
  RemoveOtherPages(pages, folder);
  std::ofstream index(index_file);
  // The flush brings a failed write to light before the check below; the destructor would swallow
  // it.
  index << fmt::format("{}", fmt::join(lines, "")) << std::flush;
  if (!index) throw std::runtime_error(index_file.string() + ": cannot be written");
}

}  // namespace bake
