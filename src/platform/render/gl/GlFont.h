#pragma once

#include <SDL_ttf.h>
#include <epoxy/gl.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/GlyphSource.h"
#include "platform/render/gl/TtfMeasure.h"

namespace shamble {

// Glyphs rasterised on demand with SDL2_ttf into GL textures of 1024x1024 pages. A font
// reference names a TrueType file of the font folder ("font:DejaVuSans-Bold"); the empty
// reference is DejaVu Sans.
class GlFont final : public GlyphSource {
 public:
  static constexpr int kRasterSize = 48;  // pixels; world size comes from the text's character size
  static constexpr int kPageSize = 1024;

  explicit GlFont(std::string fontFolder);
  ~GlFont() override;
  GlFont(const GlFont&) = delete;
  GlFont& operator=(const GlFont&) = delete;

  FontMetrics Metrics(const FontRef& font) override;
  const GlyphInfo* Glyph(const FontRef& font, uint32_t codepoint) override;
  // The GL texture of a glyph texture number (kFirstGlyphTexture + page).
  GLuint Texture(int texture) const;

 private:
  bool Place(int width, int height, int& x, int& y);

  TtfFaces faces_;
  std::map<std::string, std::map<uint32_t, GlyphInfo>> glyphs_;
  std::vector<GLuint> pages_;
  int penX_ = 0;
  int penY_ = 0;
  int rowHeight_ = 0;
};

}  // namespace shamble
