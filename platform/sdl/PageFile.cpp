/*
 * Decodes a PNG with libpng and uploads it in bands of 64 rows through one reused buffer. ReadPage
 * opens the file, lets Begin read the header, makes a texture of that size and has ReadInto fill
 * it. Failures in either step come back as false with the cause in `reason`, which ReadPage turns
 * into an exception.
 */
#include "platform/sdl/PageFile.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr int kRowsABand = 64;
constexpr int kBytesAPixel = 4;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

/// libpng leaves a fault by a jump. Only the two functions below set where it lands, and neither holds
/// anything then that would need destroying.
struct Decoder {
  png_structp png = nullptr;
  png_infop info = nullptr;
  int width = 0, height = 0;
  /// What libpng found wrong.
  char reason[200] = "not an 8-bit PNG file without interlacing";

  Decoder() {
    // Passing `this` lets Fail find the decoder again.
    png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, &Fail, &Ignore);
    if (png) info = png_create_info_struct(png);
  }
  ~Decoder() { png_destroy_read_struct(&png, &info, nullptr); }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  // Must not return, as libpng cannot go on after an error. The message is copied first, cut to
  // fit.
  static void Fail(png_structp png, png_const_charp message) {
    auto* decoder = static_cast<Decoder*>(png_get_error_ptr(png));
    std::snprintf(decoder->reason, sizeof decoder->reason, "%s", message);
    png_longjmp(png, 1);
  }
  static void Ignore(png_structp, png_const_charp) {}

  /// Reads the header and asks for rows of red, green, blue and alpha bytes.
  bool Begin(std::FILE* file) {
    if (!info) return false;
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_read_info(png, info);
    // Interlaced rows come in several passes over the whole picture, which bands cannot hold. The
    // preset reason then stands.
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) return false;
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    // Applies the requests above, so that the row size checked below is that of the converted
    // rows.
    png_read_update_info(png, info);
    width = static_cast<int>(png_get_image_width(png, info));
    height = static_cast<int>(png_get_image_height(png, info));
    return png_get_rowbytes(png, info) == static_cast<size_t>(width) * kBytesAPixel;
  }

  /// Reads every row into the band, and hands each band full to the texture.
  bool ReadInto(SDL_Texture* texture, png_bytep band) {
    // Set anew, since the landing place in Begin ended when that function returned.
    if (setjmp(png_jmpbuf(png))) return false;
    const int pitch = width * kBytesAPixel;
    png_bytep rows[kRowsABand];
    for (int top = 0; top < height; top += kRowsABand) {
      // A height of 150 gives bands of 64, 64 and 22 rows.
      const int count = std::min(kRowsABand, height - top);
      for (int row = 0; row < count; ++row) rows[row] = band + static_cast<std::ptrdiff_t>(row) * pitch;
      png_read_rows(png, rows, nullptr, static_cast<png_uint_32>(count));
      const SDL_Rect place{0, top, width, count};
      if (SDL_UpdateTexture(texture, &place, band, pitch) != 0) {
        std::snprintf(reason, sizeof reason, "%s", SDL_GetError());
        return false;
      }
    }
    return true;
  }
};

}  // namespace

Owned<SDL_Texture> ReadPage(SDL_Renderer* renderer, const std::filesystem::path& file) {
  const std::string failure = "cannot read " + file.string();
  const std::unique_ptr<std::FILE, FileCloser> stream(std::fopen(file.c_str(), "rb"));
  if (!stream) throw std::runtime_error(failure);
  Decoder decoder;
  if (!decoder.Begin(stream.get())) throw std::runtime_error(failure + ": " + decoder.reason);
  // RGBA32 means bytes in the order red, green, blue, alpha on any machine, just as the decoder
  // delivers them.
  Owned<SDL_Texture> texture = Own(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                                     SDL_TEXTUREACCESS_STATIC, decoder.width, decoder.height),
                                   failure);
  // Held here and not in ReadInto, where a jump would skip its destructor. A page 2048 wide needs
  // 512 KiB.
  std::vector<png_byte> band(static_cast<size_t>(decoder.width) * kBytesAPixel * kRowsABand);
  if (!decoder.ReadInto(texture.get(), band.data()))
    throw std::runtime_error(failure + ": " + decoder.reason);
  return texture;
}

}  // namespace platform
