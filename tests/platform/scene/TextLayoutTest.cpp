// Markup, line breaking and shrinking.
#include "platform/scene/TextLayout.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

/// Every character is half an em wide.
struct EvenFont : FontMetrics {
  float Advance(char32_t) override { return 0.5f; }
  float Kerning(char32_t, char32_t) override { return 0; }
  bool Has(char32_t) override { return true; }
};

// Sets the font size to 100 whatever the style says, which makes an em one unit long and a
// character half a unit.
TextLayout Lay(std::string_view text, TextStyle style = {}) {
  EvenFont font;
  style.fontSize = 100;
  return LayOut(text, style, font);
}

TEST(TextLayoutTest, OnlyKnownTagsAreMarkup) {
  // Known tags match in any case and go even when they are stray or have a useless value. Unknown
  // tags such as <b>, and a tag that is never closed by a bracket, stay as text.
  const std::pair<const char*, const char*> cases[] = {
      {"<Color=Blue>숲</COLOR> <I>größer</i>", "숲 größer"},
      {"</size></color></i>stray", "stray"},
      {"<size=>open <color=nothing>ends", "open ends"},
      {"1 < 2 <b>or</b> <i", "1 < 2 <b>or</b> <i"},
  };
  for (const auto& [marked, plain] : cases) EXPECT_EQ(StripMarkup(marked), plain);
}

TEST(TextLayoutTest, TagsNest) {
  // Each closing tag brings back what held before it: d is blue again but still at 50 of 100, half
  // an em, and e is as plain as a. The alpha of 80 in hexadecimal is 128 of 255.
  const auto glyphs = Lay("a<color=blue>b<size=50><color=#ff000080><i>c</i></color>d</size></color>e").glyphs;
  ASSERT_EQ(glyphs.size(), 5u);
  EXPECT_EQ(glyphs[1].color, ParseColor("blue"));
  EXPECT_EQ(glyphs[2].color, (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_TRUE(glyphs[2].italic);
  EXPECT_EQ(glyphs[3].color, ParseColor("blue"));
  EXPECT_FLOAT_EQ(glyphs[3].em, 0.5f);
  EXPECT_FALSE(glyphs[4].color || glyphs[4].italic);
  EXPECT_FLOAT_EQ(glyphs[4].em, 1);
}

TEST(TextLayoutTest, LinesAlignAndTabsStop) {
  // The line break makes no glyph, so x is glyph 4, below d.
  const auto right = Lay("abcd\nx", {.align = TextStyle::Align::kRight}).glyphs;
  EXPECT_FLOAT_EQ(right[3].pen.x, right[4].pen.x);
  EXPECT_LT(right[4].pen.y, right[3].pen.y);
  const auto tabbed = Lay("a\tb\nab\tc", {.align = TextStyle::Align::kLeft}).glyphs;
  EXPECT_FLOAT_EQ(tabbed[1].pen.x, tabbed[4].pen.x);
}

TEST(TextLayoutTest, ATextWrapsAndThenShrinksIntoItsBox) {
  // Eight characters are 4 units, which need a half to fit into 2. Wrapped, the longer word is
  // exactly 2 wide, and a height of 0 sets no limit.
  EXPECT_FLOAT_EQ(Lay("abc defg", {.box = {2, 0}}).shrink, 0.5f);
  EXPECT_FLOAT_EQ(Lay("abc defg", {.box = {2, 0}, .wrap = true}).shrink, 1);
  // The text has to be wrapped anew as it shrinks. At 0.75 "abc defg" is 3 wide and two lines are
  // enough; squeezing the single line of 8 units would take 0.375.
  const TextLayout tight = Lay("abc defg hij klm", {.box = {3, 2}, .wrap = true});
  EXPECT_GT(tight.shrink, 0.7f);
  EXPECT_LE(tight.extent.Size().x, 3.001f);
  EXPECT_LE(tight.extent.Size().y, 2.001f);
}

}  // namespace
}  // namespace platform
