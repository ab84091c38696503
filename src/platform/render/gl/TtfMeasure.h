#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>

#include "platform/render/GlyphSource.h"

namespace shamble {

// The numbers GlFont lays its texts out by, from an SDL2_ttf font opened at `rasterSize`.
FontMetrics TtfFontMetrics(TTF_Font* font, int rasterSize);
// False for a character the font cannot draw.
bool TtfAdvance(TTF_Font* font, uint32_t codepoint, float& advance);

// GlFont's glyphs without their bitmaps: the same fonts at the same raster size, so a layout
// measured with it breaks its lines where the drawn one does. Needs no GL context (the texts'
// fit check runs without a window).
class TtfMeasure final : public GlyphSource {
 public:
  TtfMeasure(std::string fontFolder, int rasterSize);
  ~TtfMeasure() override;
  TtfMeasure(const TtfMeasure&) = delete;
  TtfMeasure& operator=(const TtfMeasure&) = delete;

  // False when SDL2_ttf or the default font cannot be opened.
  bool ready();
  FontMetrics Metrics(const FontRef& font) override;
  const GlyphInfo* Glyph(const FontRef& font, uint32_t codepoint) override;

 private:
  struct Face {
    TTF_Font* font = nullptr;
    std::map<uint32_t, GlyphInfo> glyphs;  // advance 0: not in the font
  };
  Face& FaceOf(const FontRef& font);

  std::string folder_;
  int rasterSize_;
  bool ttfReady_ = false;
  std::map<std::string, Face> faces_;
};

}  // namespace shamble
