#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/render/GlyphSource.h"
#include "platform/render/UiTextLayout.h"

namespace shamble {

namespace {

// Every character 10 pixels on, its bitmap 8 wide and 10 high at a 10-pixel em (the spaces blank);
// lines 12 apart.
class FixedGlyphs : public GlyphSource {
 public:
  FontMetrics Metrics(const FontRef&) override { return {12.0f, 10.0f, 10.0f}; }
  const GlyphInfo* Glyph(const FontRef&, uint32_t c) override {
    glyph.advance = 10.0f;
    glyph.width = c == ' ' || c == 0xA0 ? 0.0f : 8.0f;
    glyph.height = 10.0f;
    glyph.bearingY = 10.0f;
    glyph.texture = 7;
    return &glyph;
  }
  GlyphInfo glyph;
};

// The glyphs' left edges, line by line (a new line where the baseline drops).
std::vector<std::vector<float>> Lines(const std::vector<UiGlyphQuad>& quads) {
  std::vector<std::vector<float>> lines;
  float lastY = 1e9f;
  for (const UiGlyphQuad& q : quads) {
    if (q.rect.y < lastY - 0.5f) lines.emplace_back();
    lastY = q.rect.y;
    lines.back().push_back(q.rect.x);
  }
  return lines;
}

UiText Text(std::string text, float width, TextAnchor alignment, bool wrap = true) {
  UiText t;
  t.rect = {100, 200, width, 60};
  t.text = std::move(text);
  t.fontSize = 10.0f;
  t.alignment = alignment;
  t.wrap = wrap;
  return t;
}

}  // namespace

// A word a little wider than its box is drawn smaller to stay whole (at most a quarter
// smaller); the measure says the size it is drawn at.
TEST(UiTextLayout, AWordALittleTooWideIsDrawnSmallerRatherThanCut) {
  FixedGlyphs glyphs;
  std::vector<UiGlyphQuad> quads;
  const UiText text = Text("abcdefgh", 70, TextAnchor::UpperLeft, true);
  LayoutUiText(text, glyphs, quads);
  EXPECT_EQ(
      Lines(quads),
      (std::vector<std::vector<float>>{{100, 108.75f, 117.5f, 126.25f, 135, 143.75f, 152.5f, 161.25f}}));
  const UiTextExtent extent = MeasureUiText(text, glyphs);
  EXPECT_EQ(extent.lines, 1);
  EXPECT_FALSE(extent.splitWord);
  EXPECT_FLOAT_EQ(extent.width, 70.0f);
  EXPECT_FLOAT_EQ(extent.height, 12.0f * 0.875f);
}

TEST(UiTextLayout, WrapsBetweenWordsAndBreaksWordsLongerThanTheLine) {
  struct Case {
    std::string text;
    float width;
    bool wrap;
    std::vector<std::vector<float>> lines;
  };
  const Case cases[] = {
      {"aa bb cc", 35, true, {{100, 110}, {100, 110}, {100, 110}}},
      {"aa bb cc", 55, true, {{100, 110, 130, 140}, {100, 110}}},
      {"aa bb cc", 35, false, {{100, 110, 130, 140, 160, 170}}},
      {"abcdefgh", 35, true, {{100, 110, 120}, {100, 110, 120}, {100, 110}}},
      // A word too wide for its line breaks after its hyphen rather than inside a part.
      {"ab-cdef", 45, true, {{100, 110, 120}, {100, 110, 120, 130}}},
      {"a\nb", 200, false, {{100}, {100}}},
      // French puts a space before "!": a plain one lets the mark start a line, a no-break one
      // keeps it with its word.
      {"aa bb !", 55, true, {{100, 110, 130, 140}, {100}}},
      {"aa bb\u00a0!", 55, true, {{100, 110}, {100, 110, 130}}},
  };
  FixedGlyphs glyphs;
  for (const Case& c : cases) {
    std::vector<UiGlyphQuad> quads;
    const UiText text = Text(c.text, c.width, TextAnchor::UpperLeft, c.wrap);
    LayoutUiText(text, glyphs, quads);
    EXPECT_EQ(Lines(quads), c.lines) << c.text << " in " << c.width;
    // The measure breaks where the layout does: its lines, the widest of them, a cut word.
    const UiTextExtent extent = MeasureUiText(text, glyphs);
    EXPECT_EQ(extent.lines, static_cast<int>(c.lines.size())) << c.text;
    size_t widest = 0;
    for (const auto& line : c.lines) widest = std::max(widest, line.size());
    EXPECT_GE(extent.width, 10.0f * static_cast<float>(widest)) << c.text;
    EXPECT_FLOAT_EQ(extent.height, 12.0f * static_cast<float>(c.lines.size())) << c.text;
    EXPECT_EQ(extent.splitWord, c.text == "abcdefgh") << c.text;
  }
}

TEST(UiTextLayout, AlignsLinesAndTheBlockInTheRectangleAtTheLabelsSize) {
  FixedGlyphs glyphs;
  std::vector<UiGlyphQuad> quads;
  // Two lines of 20 pixels in a 100 x 60 rectangle from (100, 200), lower right.
  LayoutUiText(Text("ab\ncd", 100, TextAnchor::LowerRight), glyphs, quads);
  ASSERT_EQ(quads.size(), 4u);
  EXPECT_FLOAT_EQ(quads[0].rect.x, 180.0f);
  EXPECT_FLOAT_EQ(quads[2].rect.x, 180.0f);
  // The block is 24 high and sits on the bottom: the first line's top at 224, the last's at 212.
  EXPECT_FLOAT_EQ(quads[0].rect.yMax(), 224.0f);
  EXPECT_FLOAT_EQ(quads[2].rect.yMax(), 212.0f);
  EXPECT_EQ(quads[0].texture, 7);

  quads.clear();
  UiText big = Text("ab", 100, TextAnchor::MiddleCenter);
  big.fontSize = 20.0f;  // twice the em: every size and step doubles
  LayoutUiText(big, glyphs, quads);
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_FLOAT_EQ(quads[0].rect.width, 16.0f);
  EXPECT_FLOAT_EQ(quads[1].rect.x - quads[0].rect.x, 20.0f);
  EXPECT_FLOAT_EQ(quads[0].rect.x, 130.0f);                       // 40 wide, centred in 100
  EXPECT_FLOAT_EQ(quads[0].rect.yMax(), 200.0f + 30.0f + 12.0f);  // a 24-high line centred in 60
}

}  // namespace shamble
