/// Reads and checks the SVG files of the art folder.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/bake-art/Image.h"

namespace bake {

/// A group with a data-box: one sprite of the atlas.
struct Picture {
  std::string id;                 ///< Unique among all files.
  std::string page;               ///< The atlas page that it belongs on: its file's, unless it names its own.
  std::array<double, 4> box{};    ///< X, y, width and height in SVG units.
  std::array<double, 4> slice{};  ///< The nine-slice borders left, top, right and bottom, or zeros.
  Gutter gutter{};                ///< What surrounds it on the page.
  Size size;                      ///< The pixels of its largest copy.
};

/// All art files, joined.
struct Library {
  std::string markup;             ///< The insides of all files.
  std::vector<Picture> pictures;  ///< In the order of file names, then of lines.
};

/// Reads every *.svg in `folder`. Throws "file:line: reason" at the first fault.
Library ReadLibrary(const std::filesystem::path& folder);

}  // namespace bake
