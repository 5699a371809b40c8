/// hearthmere-bake-art ART_DIR OUT_DIR: bakes the SVG art into the atlas and the window icon.
#include <SDL_image.h>

#include <algorithm>
#include <iostream>

#include "tools/bake-art/Atlas.h"
#include "tools/bake-art/Library.h"
#include "tools/bake-art/Renderer.h"

namespace bake {
namespace {

constexpr int kIconSide = 256;

// Without a picture of that id no icon is written, which is not an error.
void WriteWindowIcon(const Library& library, const std::filesystem::path& folder) {
  const auto found = std::ranges::find(library.pictures, "window-icon", &Picture::id);
  if (found == library.pictures.end()) return;
  Picture icon = *found;
  const auto [x, y, width, height] = icon.box;
  const double side = std::max(width, height);
  // Widens the shorter side evenly to a square, so the icon is not distorted: a box of 0 0 64 48
  // becomes 0 -8 64 64.
  icon.box = {x - (side - width) / 2, y - (side - height) / 2, side, side};
  icon.size = {kIconSide, kIconSide};
  Render(library.markup, {icon}).front().Save(folder / "window-icon.png");
}

void Bake(const std::filesystem::path& art_folder, const std::filesystem::path& out_folder) {
  // Comes first, so that faulty art stops the run before the output folder is made or touched.
  const Library library = ReadLibrary(art_folder);
  std::filesystem::create_directories(out_folder);
  WriteWindowIcon(library, out_folder);
  WriteAtlas(library.pictures, Render(library.markup, library.pictures), out_folder);
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: hearthmere-bake-art ART_DIR OUT_DIR\n";
    return 2;
  }
  IMG_Init(IMG_INIT_PNG);  // Before the threads, which would race to do it.
  try {
    // Exceptions from the rendering threads arrive here too, since InParallel passes them on to
    // its caller.
    bake::Bake(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
