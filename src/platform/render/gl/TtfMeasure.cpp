/*
 * Answers font measurements from SDL2_ttf, opening faces on first use. Metrics and Glyph both go
 * through FaceOf, which caches faces by name, and Glyph caches advances inside the face. Failures
 * are cached as well, as a null font or a zero advance.
 */
#include "platform/render/gl/TtfMeasure.h"

#include "platform/core/Log.h"
#include "platform/store/Files.h"

namespace shamble {

FontMetrics TtfFontMetrics(TTF_Font* font, int rasterSize) {
  return {static_cast<float>(TTF_FontLineSkip(font)), static_cast<float>(TTF_FontAscent(font)),
          static_cast<float>(rasterSize)};
}

bool TtfAdvance(TTF_Font* font, uint32_t codepoint, float& advance) {
  int minX = 0, maxX = 0, minY = 0, maxY = 0, pixels = 0;
  if (!TTF_GlyphIsProvided32(font, codepoint) ||
      TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &pixels) != 0)
    return false;
  advance = static_cast<float>(pixels);
  return true;
}

TtfMeasure::TtfMeasure(std::string fontFolder, int rasterSize)
    : folder_(std::move(fontFolder)), rasterSize_(rasterSize) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) Log::Error(std::string("Fonts unavailable: ") + TTF_GetError());
}

TtfMeasure::~TtfMeasure() {
  // Fonts have to be closed before TTF_Quit shuts the library down.
  for (auto& [name, face] : faces_) {
    if (face.font) TTF_CloseFont(face.font);
  }
  if (ttfReady_) TTF_Quit();
}

bool TtfMeasure::ready() { return ttfReady_ && FaceOf({}).font; }

TtfMeasure::Face& TtfMeasure::FaceOf(const FontRef& font) {
  const std::string name = font.empty() ? "DejaVuSans" : font.name;
  auto it = faces_.find(name);
  if (it != faces_.end()) return it->second;
  // The entry is made before opening, so a font that fails is tried and logged once. Map
  // references stay valid as other faces are added.
  Face& face = faces_[name];
  if (ttfReady_) {
    const std::string path = JoinPath(folder_, name + ".ttf");
    face.font = TTF_OpenFont(path.c_str(), rasterSize_);
    if (!face.font) Log::Error("Font \"" + name + "\": " + TTF_GetError());
  }
  return face;
}

FontMetrics TtfMeasure::Metrics(const FontRef& font) {
  Face& face = FaceOf(font);
  return face.font ? TtfFontMetrics(face.font, rasterSize_) : FontMetrics{};
}

const GlyphInfo* TtfMeasure::Glyph(const FontRef& font, uint32_t codepoint) {
  Face& face = FaceOf(font);
  if (!face.font) return nullptr;
  auto it = face.glyphs.find(codepoint);
  if (it == face.glyphs.end()) {
    GlyphInfo glyph;
    if (!TtfAdvance(face.font, codepoint, glyph.advance)) glyph.advance = 0.0f;
    it = face.glyphs.emplace(codepoint, glyph).first;
  }
  // A zero advance yields null, whether the character is missing or merely has no width.
  return it->second.advance > 0.0f ? &it->second : nullptr;
}

}  // namespace shamble
