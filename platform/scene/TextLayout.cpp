/*
 * Reads tags into glyphs that each carry their own size, slant and colour, then places them line
 * by line. The glyphs are changed in place: lines are set at full size first, and only the
 * finished block is shrunk and moved to its anchor. A wrapped text may be set several times,
 * because a smaller scale lets more words into a line. The colour and UTF-8 helpers at the end
 * serve the tag reader and can also be called alone.
 */
#include "platform/scene/TextLayout.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <span>

namespace platform {
namespace {

// In ems.
constexpr float kAscent = 0.92f;
constexpr float kDescent = 0.28f;
constexpr float kTabStop = 1.5f;
// How much a wrapped text shrinks before its lines are broken anew.
constexpr float kShrinkStep = 0.97f;
// Below this, lines are no longer broken anew; the last setting is simply scaled until it fits.
constexpr float kSmallestShrink = 0.3f;

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"ink", "#43302b"},    {"cream", "#fff8e7"},  {"parchment", "#f5e6c3"}, {"gold", "#f7c436"},
    {"red", "#c9463d"},    {"green", "#3b7d2c"},  {"blue", "#2a55a5"},      {"grey", "#857a72"},
    {"gray", "#857a72"},   {"orange", "#d9772b"}, {"yellow", "#f7c436"},    {"brown", "#8a5a33"},
    {"purple", "#74469c"}, {"white", "#ffffff"},  {"black", "#241815"},     {"clear", "#00000000"}};

/// Reads the tags out of a text. What is not a known tag stays as it is written; a closing tag
/// without its opening does nothing.
class MarkupReader {
 public:
  explicit MarkupReader(const TextStyle& style) : style_(style) {}

  std::vector<Glyph> Read(std::string_view text) {
    const std::u32string characters = DecodeUtf8(text);
    std::vector<Glyph> glyphs;
    for (std::size_t i = 0; i < characters.size(); ++i) {
      const std::size_t end = characters[i] == '<' ? characters.find('>', i) : std::u32string::npos;
      // If the tag is unknown, only the "<" is taken as a character and reading goes on right
      // behind it, so a real tag further on is still found.
      if (end != std::u32string::npos && Apply(EncodeUtf8(characters.substr(i + 1, end - i - 1)))) {
        i = end;
      } else if (characters[i] != '\r') {
        glyphs.push_back(Dress(characters[i]));
      }
    }
    return glyphs;
  }

 private:
  Glyph Dress(char32_t character) const {
    const int size = sizes_.empty() ? style_.fontSize : sizes_.back();
    // With the default style, an em is 24 * 0.1 / 10 = 0.24 units. Tags can add italics but not
    // take away those of the style.
    return {character, static_cast<float>(size) * style_.characterSize / 10, style_.italic || italics_ > 0,
            colors_.empty() ? std::nullopt : colors_.back()};
  }

  bool Apply(std::string tag) {
    std::ranges::transform(tag, tag.begin(), [](unsigned char c) { return std::tolower(c); });
    if (tag == "i") {
      ++italics_;
    } else if (tag == "/i") {
      // Kept from going negative, or a stray closing tag would cancel the next opening one.
      italics_ = std::max(italics_ - 1, 0);
    } else if (tag.starts_with("color=")) {
      // An unreadable colour is pushed as none, so that its closing tag removes this entry and not
      // an outer colour.
      colors_.push_back(ParseColor(tag.substr(6)));
    } else if (tag == "/color") {
      if (!colors_.empty()) colors_.pop_back();
    } else if (tag.starts_with("size=")) {
      // The new entry starts as the style's size and keeps it if no number can be read.
      std::from_chars(tag.data() + 5, tag.data() + tag.size(), sizes_.emplace_back(style_.fontSize));
    } else if (tag == "/size") {
      if (!sizes_.empty()) sizes_.pop_back();
    } else {
      return false;
    }
    return true;
  }

  const TextStyle& style_;
  std::vector<std::optional<Color>> colors_;
  std::vector<int> sizes_;
  int italics_ = 0;
};

// A stretch of the glyphs with the break that ends it; the width leaves that break out.
struct Line {
  std::span<Glyph> glyphs;
  float width;
};

/// Sets the pens of the glyphs from the first on, up to a line break or the last space that keeps
/// the line within `limit`. The break belongs to the line.
Line SetLine(std::span<Glyph> glyphs, float limit, FontMetrics& fonts) {
  std::optional<Line> upToSpace;
  float x = 0;
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    Glyph& glyph = glyphs[i];
    if (glyph.character == '\n') return {glyphs.first(i + 1), x};
    // Noted before the space moves the pen, so a space at the line's end does not count towards
    // its width.
    if (glyph.character == ' ') upToSpace = Line{glyphs.first(i + 1), x};
    if (i > 0) x += fonts.Kerning(glyphs[i - 1].character, glyph.character) * glyph.em;
    glyph.pen.x = x;
    if (glyph.character == '\t') {
      // Goes to the next multiple of 1.5 ems: with an em of 1, from 2 to 3 and from 3 to 4.5. The
      // small addition makes a pen that rounding left just short of a stop count as standing on
      // it.
      x = (std::floor(x / (kTabStop * glyph.em) + 0.01f) + 1) * kTabStop * glyph.em;
    } else {
      x += fonts.Advance(glyph.character) * glyph.em;
    }
    // A word wider than the limit is not split; its line ends at the next space or line break.
    // Pens already set beyond the break are set again with the next line.
    if (x > limit && upToSpace) return *upToSpace;
  }
  return {glyphs, x};
}

/// Sets all pens, downward from y = 0 and aligned about x = 0, and returns the block's size.
Vec2 SetLines(std::span<Glyph> glyphs, float limit, const TextStyle& style, FontMetrics& fonts) {
  Vec2 size(0);
  float top = 0;
  while (!glyphs.empty()) {
    const Line line = SetLine(glyphs, limit, fonts);
    // The largest glyph decides the line's height. A line holds at least one glyph, so there is a
    // maximum and the loop moves on.
    const float em = std::ranges::max(line.glyphs, {}, &Glyph::em).em;
    for (Glyph& glyph : line.glyphs) {
      // The enumerators count 0, 1 and 2, so the line moves left by none, half or all of its
      // width.
      glyph.pen = {glyph.pen.x - line.width * static_cast<float>(style.align) / 2, -top - kAscent * em};
    }
    size = {std::max(size.x, line.width), top + (kAscent + kDescent) * em};
    // Spacing stretches the step between lines but not the block's end: two lines with an em of 1
    // and a spacing of 1.5 are 1.8 + 1.2 = 3 high.
    top += (kAscent + kDescent) * em * style.lineSpacing;
    glyphs = glyphs.subspan(line.glyphs.size());
  }
  return size;
}

// One factor serves both axes, so the tighter one decides: 4 by 2 in a box of 3 by 2 gives 0.75.
float ShrinkToFit(Vec2 size, Vec2 box) {
  float shrink = 1;
  for (int axis : {0, 1}) {
    if (box[axis] > 0 && size[axis] > box[axis]) shrink = std::min(shrink, box[axis] / size[axis]);
  }
  return shrink;
}

}  // namespace

TextLayout LayOut(std::string_view text, const TextStyle& style, FontMetrics& fonts) {
  TextLayout layout{MarkupReader(style).Read(text)};
  const bool wraps = style.wrap && style.box.x > 0;
  Vec2 size;
  for (float tried = 1;; tried *= kShrinkStep) {
    // The limit is in unshrunk units: a box 3 wide, tried at 0.5, has room for lines of 6.
    size = SetLines(layout.glyphs, wraps ? style.box.x / tried : INFINITY, style, fonts);
    layout.shrink = std::min(tried, ShrinkToFit(size, style.box));
    // Stops once the shrink that this setting needs is milder than the next try would be. Without
    // wrapping, one pass is enough.
    if (!wraps || layout.shrink > tried * kShrinkStep || tried < kSmallestShrink) break;
  }

  size *= layout.shrink;
  // A centred, middle-anchored block of 4 by 2 has its top left at (-2, 1), and its extent runs
  // from (-2, -1) to (2, 1).
  const Vec2 topLeft = size * Vec2(-static_cast<float>(style.align), static_cast<float>(style.anchor)) / 2.0f;
  layout.extent = {topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)};
  // Spaces, tabs and breaks can go only now, since they have shaped the lines.
  std::erase_if(layout.glyphs, [](const Glyph& glyph) { return glyph.character <= ' '; });
  for (Glyph& glyph : layout.glyphs) {
    // Only the height is shifted, because the lines are already aligned about x = 0.
    glyph.pen = glyph.pen * layout.shrink + Vec2(0, topLeft.y);
    glyph.em *= layout.shrink;
  }
  return layout;
}

std::string StripMarkup(std::string_view text) {
  std::u32string characters;
  for (const Glyph& glyph : MarkupReader(TextStyle()).Read(text)) characters += glyph.character;
  return EncodeUtf8(characters);
}

std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, code] : kColorNames) {
    // A name is swapped for its code and read like one. Names match in lower case only, which the
    // tag reader sees to for tags.
    if (text == name) text = code;
  }
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t code = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, code, 16).ptr != end) return std::nullopt;
  // Six digits get a full alpha: f7c436 becomes f7c436ff.
  if (text.size() == 7) code = code << 8 | 0xff;
  const auto channel = [code](int shift) { return static_cast<float>(code >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (const unsigned char byte : text) {
    // One leading 1 bit marks a continuation byte, which adds six bits to the character before it,
    // or is dropped if there is none. Bytes C3 A9 give 3, then 3 << 6 | 29 hex = E9.
    const int leadingOnes = std::countl_one(byte);
    if (leadingOnes != 1) {
      characters += static_cast<char32_t>(byte & 0x7f >> leadingOnes);
    } else if (!characters.empty()) {
      characters.back() = characters.back() << 6 | (byte & 0x3f);
    }
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t character : text) {
    const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    // The mark has one leading 1 bit more than there are following bytes; the cast to char cuts
    // off the bits above the byte. E9 becomes C3 A9.
    const int mark = following ? 0xff << (7 - following) : 0;
    bytes += static_cast<char>(mark | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
  }
  return bytes;
}

}  // namespace platform
