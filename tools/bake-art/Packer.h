/// Fits rectangles into a small sheet.
#pragma once

#include <optional>
#include <vector>

#include "tools/bake-art/Image.h"

namespace bake {

/// The longest side of a texture that every graphics card takes.
inline constexpr int kLargestSide = 4096;

/// Where rectangles lie on a sheet.
struct Packing {
  Size size;                   ///< Of the sheet.
  std::vector<Point> corners;  ///< In the order in which the rectangles were given.
};

/// The smallest packing found, or none if the rectangles need a side above kLargestSide.
std::optional<Packing> Pack(const std::vector<Size>& rectangles);

}  // namespace bake
