/// Turns pictures into pixels with rsvg-convert.
#pragma once

#include <string>
#include <vector>

#include "tools/bake-art/Image.h"
#include "tools/bake-art/Library.h"

namespace bake {

/// One image for each of `pictures`, which `markup` defines: exactly its box, at its size.
std::vector<Image> Render(const std::string& markup, const std::vector<Picture>& pictures);

}  // namespace bake
