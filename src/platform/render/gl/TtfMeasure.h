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

// The TrueType files of a font folder opened on demand at one raster size, each once: a font
// reference names a file ("font:DejaVuSans-Bold"), the empty reference is DejaVu Sans. A file
// that cannot be opened is said once and stays null.
class TtfFaces {
 public:
  // `unavailable` starts the error line when SDL2_ttf cannot start.
  TtfFaces(std::string fontFolder, int rasterSize, const char* unavailable);
  ~TtfFaces();
  TtfFaces(const TtfFaces&) = delete;
  TtfFaces& operator=(const TtfFaces&) = delete;

  bool started() const { return ttfReady_; }
  // The font's name as the glyph tables know it, and its open file (null: none).
  static std::string NameOf(const FontRef& font);
  TTF_Font* Open(const std::string& name);
  FontMetrics Metrics(const std::string& name);

 private:
  std::string folder_;
  int rasterSize_;
  bool ttfReady_ = false;
  std::map<std::string, TTF_Font*> fonts_;
};

// GlFont's glyphs without their bitmaps: the same fonts at the same raster size, so a layout
// measured with it breaks its lines where the drawn one does. Needs no GL context (the texts'
// fit check runs without a window).
class TtfMeasure final : public GlyphSource {
 public:
  TtfMeasure(std::string fontFolder, int rasterSize);

  // False when SDL2_ttf or the default font cannot be opened.
  bool ready();
  FontMetrics Metrics(const FontRef& font) override;
  const GlyphInfo* Glyph(const FontRef& font, uint32_t codepoint) override;

 private:
  TtfFaces faces_;
  std::map<std::string, std::map<uint32_t, GlyphInfo>> glyphs_;  // advance 0: not in the font
};

}  // namespace shamble
