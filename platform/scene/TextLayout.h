// Turns marked-up text into placed glyphs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Math.h"

namespace platform {

/// What layout needs to know of the fonts.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  /// How far the character moves the pen, in ems.
  virtual float Advance(char32_t character) = 0;
  virtual float Kerning(char32_t left, char32_t right) = 0;
  virtual bool Has(char32_t character) = 0;
};

/// Everything but the words that decides where glyphs go.
struct TextStyle {
  enum class Align { kLeft, kCentre, kRight };
  enum class Anchor { kTop, kMiddle, kBottom };

  /// An em is fontSize x characterSize / 10 units: by default, a font size is a hundredth of a unit.
  int fontSize = 24;
  float characterSize = 0.1f;
  float lineSpacing = 1;
  bool italic = false;
  /// How the lines align, and with that whether the object is at their left, middle or right.
  Align align = Align::kCentre;
  /// Whether the object is at the text's top, middle or bottom.
  Anchor anchor = Anchor::kMiddle;
  /// The text shrinks until it is no wider and no higher than this. Zero sets no limit.
  Vec2 box{0};
  /// Breaks lines at spaces to keep within the box's width before it shrinks.
  bool wrap = false;

  bool operator==(const TextStyle&) const = default;
};

/// One character with its look.
struct Glyph {
  char32_t character = 0;
  float em = 0;
  bool italic = false;
  std::optional<Color> color;
  /// The pen's place on the baseline.
  Vec2 pen{0};
};

struct TextLayout {
  std::vector<Glyph> glyphs;
  Rect extent;
  /// 1, or the share of its size to which the text had to shrink.
  float shrink = 1;
};

TextLayout LayOut(std::string_view text, const TextStyle& style, FontMetrics& fonts);
/// The text without its tags.
std::string StripMarkup(std::string_view text);
/// A colour's name, "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace platform
