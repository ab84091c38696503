/*
 * Opens TrueType fonts by name and reads line metrics and glyph advances from them, caching both
 * the open files and the advances. TtfMeasure answers layout queries by turning a font reference
 * into a name, getting the face from TtfFaces and looking the character up in that font's table.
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
  // `advance` is left as it was when this returns false.
  if (!TTF_GlyphIsProvided32(font, codepoint) ||
      TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &pixels) != 0)
    return false;
  advance = static_cast<float>(pixels);
  return true;
}

TtfFaces::TtfFaces(std::string fontFolder, int rasterSize, const char* unavailable)
    : folder_(std::move(fontFolder)), rasterSize_(rasterSize) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) Log::Error(std::string(unavailable) + TTF_GetError());
}

TtfFaces::~TtfFaces() {
  // Fonts must be closed before TTF_Quit, which is called only to balance a TTF_Init that
  // succeeded.
  for (auto& [name, font] : fonts_) {
    if (font) TTF_CloseFont(font);
  }
  if (ttfReady_) TTF_Quit();
}

std::string TtfFaces::NameOf(const FontRef& font) { return font.empty() ? "DejaVuSans" : font.name; }

TTF_Font* TtfFaces::Open(const std::string& name) {
  auto it = fonts_.find(name);
  if (it != fonts_.end()) return it->second;
  // The null entry is made before opening, so a failed font is found by the lookup above next time
  // and is neither retried nor logged again.
  TTF_Font*& font = fonts_[name];
  if (ttfReady_) {
    const std::string path = JoinPath(folder_, name + ".ttf");
    font = TTF_OpenFont(path.c_str(), rasterSize_);
    if (!font) Log::Error("Font \"" + name + "\": " + TTF_GetError());
  }
  return font;
}

FontMetrics TtfFaces::Metrics(const std::string& name) {
  TTF_Font* font = Open(name);
  return font ? TtfFontMetrics(font, rasterSize_) : FontMetrics{};
}

TtfMeasure::TtfMeasure(std::string fontFolder, int rasterSize)
    : faces_(std::move(fontFolder), rasterSize, "Fonts unavailable: ") {}

bool TtfMeasure::ready() { return faces_.started() && faces_.Open(TtfFaces::NameOf({})); }

FontMetrics TtfMeasure::Metrics(const FontRef& font) { return faces_.Metrics(TtfFaces::NameOf(font)); }

const GlyphInfo* TtfMeasure::Glyph(const FontRef& font, uint32_t codepoint) {
  const std::string name = TtfFaces::NameOf(font);
  TTF_Font* face = faces_.Open(name);
  if (!face) return nullptr;
  std::map<uint32_t, GlyphInfo>& glyphs = glyphs_[name];
  auto it = glyphs.find(codepoint);
  if (it == glyphs.end()) {
    GlyphInfo glyph;
    // A missing character is stored with advance 0, so the font is asked about it once.
    if (!TtfAdvance(face, codepoint, glyph.advance)) glyph.advance = 0.0f;
    it = glyphs.emplace(codepoint, glyph).first;
  }
  // Map nodes do not move when others are added, so the returned pointer stays valid as long as
  // this object lives.
  return it->second.advance > 0.0f ? &it->second : nullptr;
}

}  // namespace shamble
