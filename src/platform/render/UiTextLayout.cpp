#include "platform/render/UiTextLayout.h"

#include <algorithm>

#include "platform/render/GlyphSource.h"
#include "platform/render/SceneDraw.h"

namespace shamble {

namespace {

struct Line {
  std::vector<uint32_t> chars;
  float width = 0.0f;  // in font pixels
};

struct Broken {
  std::vector<Line> lines;
  bool splitWord = false;  // a word wider than the whole line was cut between characters
};

float Advance(GlyphSource& glyphs, const FontRef& font, uint32_t c) {
  const GlyphInfo* g = glyphs.Glyph(font, c);
  return g ? g->advance : 0.0f;
}

// A word wider than a whole line breaks after a hyphen where its first part fits ("Lance-" /
// "grenades"): the index after that hyphen, or 0 where there is none.
size_t HyphenBreak(const std::vector<uint32_t>& chars, size_t wordStart, size_t end, float limit,
                   GlyphSource& glyphs, const FontRef& font) {
  float part = 0.0f;
  size_t afterHyphen = 0;
  for (size_t k = wordStart; k + 1 < end; ++k) {
    part += Advance(glyphs, font, chars[k]);
    if (part > limit) break;
    if (chars[k] == '-') afterHyphen = k + 1;
  }
  return afterHyphen;
}

// Else as many of its characters as fit go on the line, at least one; returns where they stop.
size_t FitCharacters(const std::vector<uint32_t>& chars, size_t wordStart, size_t end, float limit,
                     GlyphSource& glyphs, const FontRef& font, Line& line) {
  size_t k = wordStart;
  while (k < end) {
    const float a = Advance(glyphs, font, chars[k]);
    if (!line.chars.empty() && line.width + a > limit) break;
    line.chars.push_back(chars[k]);
    line.width += a;
    ++k;
  }
  return k;
}

// Breaks one paragraph (no '\n' in it) into lines no wider than `limit` font pixels.
void BreakParagraph(const std::vector<uint32_t>& chars, float limit, GlyphSource& glyphs, const FontRef& font,
                    Broken& broken) {
  std::vector<Line>& lines = broken.lines;
  Line line;
  size_t i = 0;
  while (i < chars.size()) {
    // The next word and the spaces before it.
    size_t end = i;
    while (end < chars.size() && chars[end] == ' ') ++end;
    const size_t wordStart = end;
    while (end < chars.size() && chars[end] != ' ') ++end;
    float spaces = 0.0f;
    for (size_t k = i; k < wordStart; ++k) spaces += Advance(glyphs, font, chars[k]);
    float word = 0.0f;
    for (size_t k = wordStart; k < end; ++k) word += Advance(glyphs, font, chars[k]);

    if (line.chars.empty() || line.width + spaces + word <= limit) {
      if (!line.chars.empty() || word <= limit) {
        line.chars.insert(line.chars.end(), chars.begin() + static_cast<std::ptrdiff_t>(i),
                          chars.begin() + static_cast<std::ptrdiff_t>(end));
        line.width += spaces + word;
        i = end;
        continue;
      }
    }
    if (!line.chars.empty()) {
      lines.push_back(std::move(line));
      line = Line{};
      i = wordStart;  // the spaces at the break go
      if (word <= limit) continue;
    }
    // A word wider than a whole line.
    const size_t afterHyphen = HyphenBreak(chars, wordStart, end, limit, glyphs, font);
    if (afterHyphen > 0) {
      line.chars.assign(chars.begin() + static_cast<std::ptrdiff_t>(wordStart),
                        chars.begin() + static_cast<std::ptrdiff_t>(afterHyphen));
      for (const uint32_t c : line.chars) line.width += Advance(glyphs, font, c);
      lines.push_back(std::move(line));
      line = Line{};
      i = afterHyphen;
      continue;
    }
    broken.splitWord = true;
    i = FitCharacters(chars, wordStart, end, limit, glyphs, font, line);
    if (i < end) {
      lines.push_back(std::move(line));
      line = Line{};
    }
  }
  lines.push_back(std::move(line));
}

// Glyphs come at the source's raster size; the label asks for its own pixel size, where the
// font's em is `fontSize` pixels (as SDL2_ttf opens a font at that size).
float ScaleOf(const UiText& text, const FontMetrics& metrics) {
  // The callers have checked that lineHeight is above 0, so the fallback cannot divide by zero.
  const float em = metrics.pixelSize > 0.0f ? metrics.pixelSize : metrics.lineHeight;
  return text.fontSize / em;
}

// A wrapped label whose widest word is wider than its rectangle is drawn smaller, down to
// kSmallest of its size, so a long name ("Abgesägte" in a gun's slot on a phone) stays whole
// rather than broken between characters; a word that does not fit even then is cut as before.
constexpr float kSmallest = 0.75f;

float FittedScale(const UiText& text, GlyphSource& glyphs, float scale) {
  if (!text.wrap || !(text.rect.width > 0.0f)) return scale;
  float widest = 0.0f, word = 0.0f;
  for (const uint32_t c : DecodeUtf8(text.text)) {
    if (c == ' ' || c == '\n') {
      word = 0.0f;
      continue;
    }
    word += Advance(glyphs, text.font, c);
    widest = std::max(widest, word);
    if (c == '-') word = 0.0f;  // a line may break after a hyphen
  }
  const float fitted = text.rect.width / widest;
  // A word that fits at neither size is cut at the label's own size.
  return fitted >= scale || fitted < scale * kSmallest ? scale : fitted;
}

Broken BreakText(const UiText& text, GlyphSource& glyphs, float scale) {
  // Dividing by the scale brings the rectangle to font pixels: at scale 0.5 a width of 200 allows
  // 400.
  const float limit = text.wrap ? text.rect.width / scale : 1e30f;
  Broken broken;
  std::vector<uint32_t> paragraph;
  const std::vector<uint32_t> chars = DecodeUtf8(text.text);
  // One step past the end flushes the last paragraph; "a\n" therefore gives two lines.
  for (size_t i = 0; i <= chars.size(); ++i) {
    if (i == chars.size() || chars[i] == '\n') {
      BreakParagraph(paragraph, limit, glyphs, text.font, broken);
      paragraph.clear();
    } else {
      paragraph.push_back(chars[i]);
    }
  }
  return broken;
}

}  // namespace

UiTextExtent MeasureUiText(const UiText& text, GlyphSource& glyphs) {
  UiTextExtent extent;
  if (text.text.empty() || !(text.fontSize > 0.0f)) return extent;
  const FontMetrics metrics = glyphs.Metrics(text.font);
  if (!(metrics.lineHeight > 0.0f)) return extent;
  const float scale = FittedScale(text, glyphs, ScaleOf(text, metrics));
  const Broken broken = BreakText(text, glyphs, scale);
  extent.lines = static_cast<int>(broken.lines.size());
  for (const Line& line : broken.lines) extent.width = std::max(extent.width, line.width * scale);
  extent.height = static_cast<float>(extent.lines) * metrics.lineHeight * scale;
  extent.splitWord = broken.splitWord;
  return extent;
}

UiRect UiTextBlock(const UiText& text, const UiTextExtent& extent) {
  const int column = static_cast<int>(text.alignment) % 3;
  const int row = static_cast<int>(text.alignment) / 3;
  const UiRect& r = text.rect;
  const float x = column == 0   ? r.x
                  : column == 1 ? r.x + (r.width - extent.width) * 0.5f
                                : r.xMax() - extent.width;
  const float top = row == 0   ? r.yMax()
                    : row == 1 ? r.y + (r.height + extent.height) * 0.5f
                               : r.y + extent.height;
  return {x, top - extent.height, extent.width, extent.height};
}

void LayoutUiText(const UiText& text, GlyphSource& glyphs, std::vector<UiGlyphQuad>& out) {
  if (text.text.empty() || !(text.fontSize > 0.0f)) return;
  const FontMetrics metrics = glyphs.Metrics(text.font);
  if (!(metrics.lineHeight > 0.0f)) return;
  const float scale = FittedScale(text, glyphs, ScaleOf(text, metrics));
  const std::vector<Line> lines = BreakText(text, glyphs, scale).lines;

  const int column = static_cast<int>(text.alignment) % 3;  // left, centre, right
  const float lineHeight = metrics.lineHeight * scale;
  UiTextExtent block;
  block.height = static_cast<float>(lines.size()) * lineHeight;
  const float top = UiTextBlock(text, block).yMax();
  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& line = lines[li];
    const float width = line.width * scale;
    float pen = column == 0   ? text.rect.x
                : column == 1 ? text.rect.x + (text.rect.width - width) * 0.5f
                              : text.rect.xMax() - width;
    const float baseline = top - metrics.ascent * scale - static_cast<float>(li) * lineHeight;
    for (uint32_t c : line.chars) {
      const GlyphInfo* g = glyphs.Glyph(text.font, c);
      if (!g) continue;
      if (g->width > 0.0f && g->height > 0.0f) {
        UiGlyphQuad& q = out.emplace_back();
        q.rect = {pen + g->bearingX * scale, baseline + (g->bearingY - g->height) * scale, g->width * scale,
                  g->height * scale};
        q.uv = g->uv;
        q.texture = g->texture;
      }
      pen += g->advance * scale;
    }
  }
}

}  // namespace shamble
