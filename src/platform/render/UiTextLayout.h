#pragma once

#include <vector>

#include "platform/render/DrawList.h"
#include "platform/ui/UiDrawData.h"

namespace shamble {

class GlyphSource;

// One glyph of a label on the screen: pixels from the bottom-left, the glyph texture's part.
struct UiGlyphQuad {
  UiRect rect;
  UvRect uv;
  int texture = -1;
};

// Lays a label's text out in its rectangle at its pixel size: lines break at '\n' and, with
// wrapping on, between words where the next one would pass the right edge (a word longer than
// the whole width is first drawn smaller, down to three quarters of the size, then breaks after
// a hyphen, and only then between characters). Each line is aligned left, centred or right as
// the alignment says, and the block of lines sits at the top, middle or bottom; text that does
// not fit runs over the rectangle rather than being lost.
void LayoutUiText(const UiText& text, GlyphSource& glyphs, std::vector<UiGlyphQuad>& out);

// What LayoutUiText makes of a text, measured by the same line breaking: in pixels at the
// size it is drawn at, the widest line's advance and the block's height (lines times the line height).
struct UiTextExtent {
  int lines = 0;
  float width = 0.0f;
  float height = 0.0f;
  bool splitWord = false;  // a word wider than the rectangle was cut between characters
};
UiTextExtent MeasureUiText(const UiText& text, GlyphSource& glyphs);

// Where a measured text's block of lines sits in its rectangle, aligned as LayoutUiText aligns it.
UiRect UiTextBlock(const UiText& text, const UiTextExtent& extent);

}  // namespace shamble
