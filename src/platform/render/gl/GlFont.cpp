/*
 * Rasterises glyphs on demand with SDL2_ttf and packs them into OpenGL texture pages. Glyph looks
 * in a cache per font name first; on a miss it draws the character, asks Place for room and
 * uploads the pixels. Pages are shared by all fonts and filled one at a time, and Texture turns a
 * glyph's texture number back into the GL page. Uploads and deletion need the GL context to be
 * current.
 */
#include "platform/render/gl/GlFont.h"

#include <algorithm>

namespace shamble {

GlFont::GlFont(std::string fontFolder)
    : faces_(std::move(fontFolder), kRasterSize, "Fonts unavailable, world texts stay hidden: ") {}

GlFont::~GlFont() {
  if (!pages_.empty()) glDeleteTextures(static_cast<GLsizei>(pages_.size()), pages_.data());
}

FontMetrics GlFont::Metrics(const FontRef& font) { return faces_.Metrics(TtfFaces::NameOf(font)); }

// Fills the page in rows from left to right. The one pixel gaps keep linear filtering from mixing
// neighbours: after a glyph 20 wide at x 0 the next starts at 21.
bool GlFont::Place(int width, int height, int& x, int& y) {
  if (width > kPageSize || height > kPageSize) return false;
  if (pages_.empty() || penX_ + width > kPageSize) {
    penX_ = 0;
    // The next row starts below the tallest glyph of this one.
    penY_ += rowHeight_ + 1;
    rowHeight_ = 0;
  }
  if (pages_.empty() || penY_ + height > kPageSize) {
    GLuint page = 0;
    glGenTextures(1, &page);
    glBindTexture(GL_TEXTURE_2D, page);
    // Zeroed pixels leave the gaps between glyphs transparent.
    std::vector<unsigned char> clear(static_cast<size_t>(kPageSize) * kPageSize * 4, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kPageSize, kPageSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 clear.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    pages_.push_back(page);
    penX_ = 0;
    penY_ = 0;
    rowHeight_ = 0;
  }
  x = penX_;
  y = penY_;
  penX_ += width + 1;
  rowHeight_ = std::max(rowHeight_, height);
  return true;
}

const GlyphInfo* GlFont::Glyph(const FontRef& font, uint32_t codepoint) {
  const std::string name = TtfFaces::NameOf(font);
  TTF_Font* face = faces_.Open(name);
  if (!face) return nullptr;
  std::map<uint32_t, GlyphInfo>& glyphs = glyphs_[name];
  auto it = glyphs.find(codepoint);
  // An entry with neither advance nor width records an earlier failure, so the character is not
  // tried again.
  if (it != glyphs.end()) return it->second.advance > 0.0f || it->second.width > 0.0f ? &it->second : nullptr;
  // Stored before anything can fail, so failures are remembered too. Map entries stay put as
  // others are added, which keeps returned pointers valid.
  GlyphInfo& glyph = glyphs[codepoint];
  if (!TtfAdvance(face, codepoint, glyph.advance)) return nullptr;
  // SDL2_ttf draws one glyph as a line of text: as tall as the font, its top at the ascent.
  SDL_Surface* drawn = TTF_RenderGlyph32_Blended(face, codepoint, SDL_Color{255, 255, 255, 255});
  // Without a picture the glyph keeps its advance, so the text leaves a gap.
  if (!drawn) return &glyph;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(drawn);
  int x = 0, y = 0;
  if (rgba && Place(rgba->w, rgba->h, x, y)) {
    // Place hands out room on the newest page only.
    glBindTexture(GL_TEXTURE_2D, pages_.back());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // SDL may pad its rows; the pitch is in bytes, GL counts pixels of four. It is reset below so
    // later uploads are not skewed.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, rgba->w, rgba->h, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    const float page = static_cast<float>(kPageSize);
    glyph.texture = kFirstGlyphTexture + static_cast<int>(pages_.size()) - 1;
    glyph.uv = {static_cast<float>(x) / page, static_cast<float>(y) / page,
                static_cast<float>(x + rgba->w) / page, static_cast<float>(y + rgba->h) / page};
    glyph.width = static_cast<float>(rgba->w);
    glyph.height = static_cast<float>(rgba->h);
    glyph.bearingX = 0.0f;
    glyph.bearingY = static_cast<float>(TTF_FontAscent(face));
  }
  if (rgba) SDL_FreeSurface(rgba);
  return &glyph;
}

GLuint GlFont::Texture(int texture) const {
  const int page = texture - kFirstGlyphTexture;
  return page >= 0 && page < static_cast<int>(pages_.size()) ? pages_[static_cast<size_t>(page)] : 0;
}

}  // namespace shamble
