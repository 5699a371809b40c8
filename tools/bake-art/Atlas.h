/// Writes the atlas: one PNG for each page, and atlas.txt, which says where the pictures lie.
///
/// The lines of atlas.txt are
///   page NAME FILE WIDTH HEIGHT
///   picture ID PAGE_NAME boxX boxY boxW boxH sliceL sliceT sliceR sliceB COPIES x y w h [x y w h ...]
/// with box and slice in SVG units and the copies in pixels, largest first. A page precedes its pictures.
#pragma once

#include <filesystem>
#include <vector>

#include "tools/bake-art/Image.h"
#include "tools/bake-art/Library.h"

namespace bake {

/// Packs the image of each picture, with its halved copies, into its page and writes all to `folder`.
void WriteAtlas(const std::vector<Picture>& pictures, const std::vector<Image>& images,
                const std::filesystem::path& folder);

}  // namespace bake
