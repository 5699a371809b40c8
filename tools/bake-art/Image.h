/// Pixels in memory, and what the baker does to them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace bake {

/// A width and a height in pixels.
struct Size {
  int width = 0;
  int height = 0;

  /// The number of pixels.
  int Area() const { return width * height; }
};

/// A position in pixels from the top left.
struct Point {
  int x = 0;
  int y = 0;
};

/// A colour with straight alpha.
struct Pixel {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint8_t alpha = 0;
};

/// What fills the rim that keeps a picture's neighbours out of its filtering.
enum class Gutter { kTransparent, kEdge };

/// The width of that rim in pixels.
inline constexpr int kGutterWidth = 2;

/// A rectangle of pixels.
class Image {
 public:
  /// A transparent image.
  explicit Image(Size size = {}) : size_(size), pixels_(size.Area()) {}
  /// Reads a PNG file; throws if it cannot.
  static Image Load(const std::filesystem::path& file);
  /// Writes a PNG file; throws if it cannot.
  void Save(const std::filesystem::path& file) const;

  /// The width and height.
  Size GetSize() const { return size_; }
  /// The pixel in column `x` of row `y`.
  Pixel& At(int x, int y) { return pixels_[y * size_.width + x]; }
  const Pixel& At(int x, int y) const { return pixels_[y * size_.width + x]; }

  /// A copy of a region.
  Image Cut(Point corner, Size size) const;
  /// Replaces a region with `image`.
  void Paste(const Image& image, Point corner);
  /// A smaller copy of the whole, in which each pixel is the alpha-weighted mean of what it covers.
  Image Shrunk(Size size) const;
  /// A copy with a gutter on all sides.
  Image WithGutter(Gutter gutter) const;
  /// Gives transparent pixels the colour of their visible neighbours, so that filtering shows no halo.
  void BleedColour();

 private:
  Size size_;
  std::vector<Pixel> pixels_;
};

}  // namespace bake
