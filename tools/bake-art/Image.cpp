/*
 * Loads, saves, cuts, pastes and resamples images held as rows of straight-alpha pixels without
 * padding. Shrunk and BleedColour both average through Mixture, which keeps the colour of
 * invisible pixels out of the result. Shrunk takes its weights from Shares, worked out once for
 * the columns and once for the rows. Failures of SDL end in Fail, which throws with the file's
 * name.
 */
#include "tools/bake-art/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace bake {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Has to run before any further SDL call, which could replace the error text.
[[noreturn]] void Fail(const std::filesystem::path& file) {
  throw std::runtime_error(file.string() + ": " + SDL_GetError());
}

/// Mixes pixels so that each adds to the colour only as far as it is opaque.
class Mixture {
 public:
  // An opaque pixel of red 200 and a transparent black one of equal weight give red 200 and alpha
  // 128, where a plain mean would darken the red to 100.
  void Add(Pixel pixel, float weight) {
    const float alpha = pixel.alpha * weight;
    red_ += pixel.red * alpha;
    green_ += pixel.green * alpha;
    blue_ += pixel.blue * alpha;
    alpha_ += alpha;
    weight_ += weight;
  }

  Pixel Mean() const {
    // Nothing visible was added, or nothing at all; the divisions below would be by zero.
    if (alpha_ == 0) return {};
    return {Round(red_ / alpha_), Round(green_ / alpha_), Round(blue_ / alpha_), Round(alpha_ / weight_)};
  }

 private:
  static uint8_t Round(float value) { return static_cast<uint8_t>(std::min(value + 0.5f, 255.0f)); }

  float red_ = 0, green_ = 0, blue_ = 0, alpha_ = 0, weight_ = 0;
};

/// How much of a source row or column lies under a shrunk one.
struct Share {
  int index;
  float weight;
};

// Shrinking 5 to 2 gives target 0 the sources 0, 1, 2 with weights 2, 2, 1, and target 1 the
// sources 2, 3, 4 with weights 1, 2, 2. The weights of a target add up to `from`; Mixture divides
// by the total, so they need no scaling.
std::vector<std::vector<Share>> Shares(int from, int to) {
  std::vector<std::vector<Share>> shares(to);
  for (int target = 0; target < to; ++target) {
    // Counted in 1/to of a source pixel, all bounds are whole numbers.
    const int begin = target * from;
    const int end = begin + from;
    for (int index = begin / to; index * to < end; ++index) {
      const int overlap = std::min(end, (index + 1) * to) - std::max(begin, index * to);
      shares[target].push_back({index, static_cast<float>(overlap)});
    }
  }
  return shares;
}

Pixel MeanAround(const Image& image, int x, int y) {
  const auto [width, height] = image.GetSize();
  Mixture mixture;
  for (int row = std::max(y - 1, 0); row < std::min(y + 2, height); ++row) {
    for (int column = std::max(x - 1, 0); column < std::min(x + 2, width); ++column) {
      if (image.At(column, row).alpha != 0) mixture.Add(image.At(column, row), 1);
    }
  }
  return mixture.Mean();
}

}  // namespace

Image Image::Load(const std::filesystem::path& file) {
  const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
  if (!loaded) Fail(file);
  Image image({loaded->w, loaded->h});
  // RGBA32 names the byte order red, green, blue, alpha on every platform, which is the order of
  // the fields of Pixel.
  if (SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch,
                        SDL_PIXELFORMAT_RGBA32, image.pixels_.data(), loaded->w * sizeof(Pixel)) != 0) {
    Fail(file);
  }
  return image;
}

void Image::Save(const std::filesystem::path& file) const {
  // The surface borrows the pixels and does not free them. The cast is needed because SDL takes a
  // non-const pointer.
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels_.data()), size_.width, size_.height, 32,
                                         size_.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) Fail(file);
}

// The region has to lie inside this image, as At checks no bounds; the same holds for Paste.
Image Image::Cut(Point corner, Size size) const {
  Image part(size);
  for (int y = 0; y < size.height; ++y) std::copy_n(&At(corner.x, corner.y + y), size.width, &part.At(0, y));
  return part;
}

void Image::Paste(const Image& image, Point corner) {
  for (int y = 0; y < image.size_.height; ++y) {
    std::copy_n(&image.At(0, y), image.size_.width, &At(corner.x, corner.y + y));
  }
}

Image Image::Shrunk(Size size) const {
  const auto columns = Shares(size_.width, size.width);
  const auto rows = Shares(size_.height, size.height);
  Image shrunk(size);
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      Mixture mixture;
      for (const Share row : rows[y]) {
        for (const Share column : columns[x])
          mixture.Add(At(column.index, row.index), row.weight * column.weight);
      }
      shrunk.At(x, y) = mixture.Mean();
    }
  }
  return shrunk;
}

Image Image::WithGutter(Gutter gutter) const {
  Image framed({size_.width + 2 * kGutterWidth, size_.height + 2 * kGutterWidth});
  if (gutter == Gutter::kTransparent) {
    framed.Paste(*this, {kGutterWidth, kGutterWidth});
    return framed;
  }
  for (int y = 0; y < framed.size_.height; ++y) {
    for (int x = 0; x < framed.size_.width; ++x) {
      // Clamping repeats the outermost pixels: for a width of 10, framed columns 0 to 2 show
      // source column 0 and columns 11 to 13 show column 9.
      framed.At(x, y) = At(std::clamp(x - kGutterWidth, 0, size_.width - 1),
                           std::clamp(y - kGutterWidth, 0, size_.height - 1));
    }
  }
  return framed;
}

void Image::BleedColour() {
  for (int y = 0; y < size_.height; ++y) {
    for (int x = 0; x < size_.width; ++x) {
      if (At(x, y).alpha != 0) continue;
      const Pixel mean = MeanAround(*this, x, y);
      // Alpha stays 0, so a filled pixel does not count as a visible neighbour of the next ones.
      // That lets the pass work in place and spreads colour by one pixel only.
      At(x, y) = {mean.red, mean.green, mean.blue, 0};
    }
  }
}

}  // namespace bake
