/*
 * Finds the font for each character, measures it in ems and draws it as a bitmap of coverage.
 * Locate caches the font, glyph index and advance, and the other methods build on it. Rasterise
 * takes the outline through slant, shift and optional rim before it becomes pixels.
 */
#include "platform/sdl/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <stdexcept>
#include <string>

namespace platform {
namespace {

// The order counts: Locate takes the first font that has the character.
constexpr const char* kFontFiles[] = {PLATFORM_TEXT_FONT, PLATFORM_FALLBACK_FONT};
/// FreeType counts in 64ths of a pixel.
constexpr int kPerQuarterPixel = 16;
// One in FreeType's 16.16 fixed point. The slant of a fifth moves a point 10 pixels up by 2 to the
// right.
constexpr FT_Fixed kOne = 0x10000;
constexpr FT_Fixed kItalicSlant = kOne / 5;
/// The rim's width is the em over this.
constexpr int kRimDivisor = 13;

// Puts the outer border in the glyph's place and frees the old outline. Without a stroker the
// glyph stays as it was.
void Widen(FT_Library library, FT_Glyph& glyph, FT_Fixed by) {
  FT_Stroker stroker;
  if (FT_Stroker_New(library, &stroker)) return;
  FT_Stroker_Set(stroker, by, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

Fonts::Bitmap Copy(const FT_BitmapGlyphRec& drawn) {
  const FT_Bitmap& rows = drawn.bitmap;
  Fonts::Bitmap bitmap{{rows.width, rows.rows}, {drawn.left, drawn.top}};
  for (int y = 0; y < bitmap.size.y; ++y) {
    const unsigned char* row = rows.buffer + static_cast<std::ptrdiff_t>(y) * rows.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), row, row + rows.width);
  }
  return bitmap;
}

}  // namespace

Fonts::Fonts() : library_(nullptr, FT_Done_FreeType) {
  FT_Library library;
  if (FT_Init_FreeType(&library)) throw std::runtime_error("cannot start FreeType");
  // Handed over before the fonts are opened, so that a throw below still frees the library.
  library_.reset(library);
  for (const char* file : kFontFiles) {
    if (FT_New_Face(library, file, 0, &faces_.emplace_back())) {
      throw std::runtime_error(std::string("cannot read the font ") + file);
    }
  }
}

Fonts::~Fonts() = default;

// If no font has the character, the place keeps the last font with index 0, which Has reports as
// missing.
const Fonts::Place& Fonts::Locate(char32_t character) {
  const auto [entry, isNew] = places_.try_emplace(character);
  Place& place = entry->second;
  if (!isNew) return place;
  for (FT_Face face : faces_) {
    place = {face, FT_Get_Char_Index(face, character), 0};
    if (place.index != 0) break;
  }
  FT_Fixed advance = 0;
  FT_Get_Advance(place.face, place.index, FT_LOAD_NO_SCALE, &advance);
  place.advance = static_cast<float>(advance) / static_cast<float>(place.face->units_per_EM);
  return place;
}

float Fonts::Kerning(char32_t left, char32_t right) {
  // Both references hold, since an unordered_map does not move its elements when it grows.
  const Place &first = Locate(left), &second = Locate(right);
  FT_Vector kerning{};
  if (first.face == second.face)
    FT_Get_Kerning(first.face, first.index, second.index, FT_KERNING_UNSCALED, &kerning);
  return static_cast<float>(kerning.x) / static_cast<float>(first.face->units_per_EM);
}

Fonts::Bitmap Fonts::Rasterise(const Look& look) {
  const Place& place = Locate(look.character);
  // A size of 50 quarters is 12.5 pixels, or 800 64ths.
  const FT_F26Dot6 em = FT_F26Dot6{look.size} * kPerQuarterPixel;
  FT_Glyph glyph;
  if (FT_Set_Char_Size(place.face, 0, em, 0, 0) ||
      FT_Load_Glyph(place.face, place.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
      FT_Get_Glyph(place.face->glyph, &glyph)) {
    return {};
  }
  const FT_Matrix slant{kOne, look.italic ? kItalicSlant : 0, 0, kOne};
  const FT_Vector phase{FT_Pos{look.phase} * kPerQuarterPixel, 0};
  FT_Glyph_Transform(glyph, &slant, &phase);
  if (look.rim) Widen(library_.get(), glyph, em / kRimDivisor);

  Bitmap bitmap;
  // Success replaces the outline with the bitmap and failure leaves it, so one FT_Done_Glyph frees
  // whichever is there.
  if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true)) {
    bitmap = Copy(*reinterpret_cast<FT_BitmapGlyph>(glyph));
  }
  FT_Done_Glyph(glyph);
  return bitmap;
}

}  // namespace platform
