// Measures and rasterises characters with FreeType.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/scene/TextLayout.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace platform {

/// The game's typeface, and a second one for the characters that it lacks.
class Fonts : public FontMetrics {
 public:
  /// One way to draw a character.
  struct Look {
    char32_t character;
    /// The em in quarters of a pixel.
    std::uint16_t size;
    /// How many quarters of a pixel the pen stands right of a whole one.
    std::uint8_t phase : 2;
    bool italic : 1;
    /// The rim around the character instead of the character.
    bool rim : 1;

    std::uint64_t Key() const {
      return std::uint64_t{character} << 32 | size << 4 | phase << 2 | italic << 1 | rim;
    }
  };
  /// Coverage row by row from the top, and where its top left corner lies from the pen (y upward).
  struct Bitmap {
    glm::ivec2 size{0}, corner{0};
    std::vector<std::uint8_t> coverage;
  };

  Fonts();
  ~Fonts() override;

  float Advance(char32_t character) override { return Locate(character).advance; }
  float Kerning(char32_t left, char32_t right) override;
  bool Has(char32_t character) override { return Locate(character).index != 0; }
  Bitmap Rasterise(const Look& look);

 private:
  struct Place {
    FT_FaceRec_* face;
    unsigned index;
    float advance;
  };

  const Place& Locate(char32_t character);

  std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library_;
  /// Owned by the library.
  std::vector<FT_FaceRec_*> faces_;
  std::unordered_map<char32_t, Place> places_;
};

}  // namespace platform
