#pragma once

#include <cstdint>

#include "platform/core/Assets.h"
#include "platform/render/DrawList.h"

namespace shamble {

// Glyph textures are numbered from here, apart from the sprite atlases (0, 1, ...).
constexpr int kFirstGlyphTexture = 1 << 16;

// One rasterised character, in the pixels of the font's raster size.
struct GlyphInfo {
  int texture = -1;
  UvRect uv;
  float width = 0.0f;  // of the bitmap
  float height = 0.0f;
  float bearingX = 0.0f;  // from the pen to the bitmap's left edge
  float bearingY = 0.0f;  // from the baseline up to the bitmap's top edge
  float advance = 0.0f;   // to the next pen position
};

struct FontMetrics {
  float lineHeight = 1.0f;  // baseline to baseline
  float ascent = 1.0f;      // baseline up to the top of the line
  float pixelSize = 0.0f;   // the size the font was opened at, its em (0: take the line height)
};

// Where text layout gets its characters: the GL backend rasterises them with SDL2_ttf; tests
// give fixed ones.
class GlyphSource {
 public:
  virtual ~GlyphSource() = default;
  virtual FontMetrics Metrics(const FontRef& font) = 0;
  // Null for a character the font cannot draw (it is skipped, without advancing).
  virtual const GlyphInfo* Glyph(const FontRef& font, uint32_t codepoint) = 0;
};

}  // namespace shamble
