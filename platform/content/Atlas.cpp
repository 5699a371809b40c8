/*
 * Builds the picture index from atlas.txt, one line of words at a time. A page line adds a name
 * and its file; any other line must be a picture with its shape and copies. A picture finds its
 * page by name among those read so far, so page lines come first.
 */
#include "platform/content/Atlas.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

namespace platform {
namespace {

constexpr float kDrawingUnitsPerWorldUnit = 100;

/// Drawings count y downward, the world upward.
void ReadShape(std::istream& words, Picture& picture) {
  float x, y, width, height, left, top, right, bottom;
  words >> x >> y >> width >> height >> left >> top >> right >> bottom;
  // The lower edge becomes the minimum: y 50 with height 100 spans -1.5 to -0.5 in the world.
  picture.box = {Vec2(x, -y - height) / kDrawingUnitsPerWorldUnit,
                 Vec2(x + width, -y) / kDrawingUnitsPerWorldUnit};
  picture.sliceMin = Vec2(left, bottom) / kDrawingUnitsPerWorldUnit;
  picture.sliceMax = Vec2(right, top) / kDrawingUnitsPerWorldUnit;
}

void ReadCopies(std::istream& words, Picture& picture) {
  int count = 0;
  words >> count;
  // If the line has fewer copies than it announced, the failed read stays on the stream, and the
  // constructor then rejects the line.
  for (Picture::Copy copy; count > 0 && words >> copy.x >> copy.y >> copy.width >> copy.height; --count) {
    picture.copies.push_back(copy);
  }
}

}  // namespace

Atlas::Atlas(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / "atlas.txt";
  std::ifstream lines(file);
  if (!lines) throw ContentError(fmt::format("{}: cannot be read", file.string()));

  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::istringstream words(line);
    std::string kind, name, place;
    words >> kind >> name >> place;
    if (kind == "page") {
      pageNames.push_back(name);
      pages.push_back(folder / place);
      if (!exists(pages.back())) throw ContentError(fmt::format("{}: is missing", pages.back().string()));
      continue;
    }
    Picture& picture = pictures[name] = {.id = name, .page = pageNames.IndexOf(place)};
    ReadShape(words, picture);
    ReadCopies(words, picture);
    if (!words || picture.page < 0 || picture.copies.empty()) {
      throw ContentError(fmt::format("{}:{}: not a picture", file.string(), number));
    }
  }
}

}  // namespace platform
