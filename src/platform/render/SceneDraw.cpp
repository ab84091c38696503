/*
 * Turns a world's sprites, particles and texts into textured quads appended to a DrawList.
 * CollectDrawables walks the sprites itself, then hands on to CollectParticles and, given a glyph
 * source, to CollectTexts, which lays each text out through LayoutText. Each quad carries its
 * sorting order and depth along with its corners. MeasureText and LayoutText share DecodeUtf8 and
 * the same rules for line breaks and missing glyphs, so the measured size matches what is drawn.
 * Nothing is kept between calls.
 */
#include "platform/render/SceneDraw.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/DrawList.h"
#include "platform/render/GlyphSource.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/TextMesh.h"

namespace shamble {

namespace {

// The world corners of a rectangle given in the object's local units, with (0, 0) at its origin.
void PlaceQuad(const Transform& t, Vector2 min, Vector2 max, Vector3 out[4]) {
  const Vector3 position = t.position();
  const Quaternion rotation = t.rotation();
  const Vector3 scale = t.lossyScale();
  // Corners run bottom-left, bottom-right, top-right, top-left, the order CollectParticles builds
  // by hand too.
  const Vector2 local[4] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
  for (int i = 0; i < 4; ++i) {
    // Scale comes before rotation, so a stretched object stretches along its own axes and not the
    // world's.
    out[i] = position + rotation.Rotate({local[i].x * scale.x, local[i].y * scale.y, 0.0f});
  }
}

// For Unlit the inner comparison is false, so it matches exactly the drawables whose `lit` is
// false.
bool Takes(LightPass pass, bool lit) { return pass == LightPass::All || (pass == LightPass::Lit) == lit; }

}  // namespace

std::vector<uint32_t> DecodeUtf8(std::string_view text) {
  std::vector<uint32_t> out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the number of bytes that follow; -1 marks a byte that cannot
    // start a sequence.
    int extra = lead < 0x80           ? 0
                : (lead >> 5) == 0x6  ? 1
                : (lead >> 4) == 0xE  ? 2
                : (lead >> 3) == 0x1E ? 3
                                      : -1;
    // A sequence cut off by the end of the text is caught here, before the loop below could read
    // past it.
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The mask keeps the lead's payload bits. For C3 A9: 0xC3 & 0x1F = 3, then (3 << 6) | 0x29 =
    // 0xE9, "é".
    uint32_t code = extra == 0 ? lead : (lead & (0x3Fu >> extra));
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((next & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      code = (code << 6) | (next & 0x3Fu);
    }
    out.push_back(ok ? code : 0xFFFD);
    // After a broken sequence only the lead is skipped, so C3 41 gives U+FFFD and then a whole
    // 'A'.
    i += ok ? static_cast<size_t>(extra) + 1 : 1;
  }
  return out;
}

Vector2 MeasureText(const TextMesh& text, GlyphSource& glyphs) {
  if (text.text.empty() || !(text.LineHeight() > 0.0f)) return {};
  const FontMetrics metrics = glyphs.Metrics(text.font);
  if (!(metrics.lineHeight > 0.0f)) return {};
  const float unit = text.LineHeight() / metrics.lineHeight;
  float widest = 0.0f;
  float width = 0.0f;
  int lines = 1;
  for (uint32_t c : DecodeUtf8(text.text)) {
    if (c == '\n') {
      widest = std::max(widest, width);
      width = 0.0f;
      ++lines;
    } else if (const GlyphInfo* g = glyphs.Glyph(text.font, c)) {
      width += g->advance;
    }
  }
  // The last line has no '\n' after it to count its width, so it is compared here.
  widest = std::max(widest, width);
  return {widest * unit, static_cast<float>(lines) * text.LineHeight()};
}

void LayoutText(const TextMesh& text, const Transform& placement, GlyphSource& glyphs, DrawList& list) {
  if (text.text.empty() || !(text.LineHeight() > 0.0f)) return;
  const FontMetrics metrics = glyphs.Metrics(text.font);
  const float unit = text.LineHeight() / metrics.lineHeight;  // world units per font pixel

  std::vector<std::vector<uint32_t>> lines(1);
  for (uint32_t c : DecodeUtf8(text.text)) {
    if (c == '\n') {
      lines.emplace_back();
    } else {
      lines.back().push_back(c);
    }
  }
  const int anchor = static_cast<int>(text.anchor);
  const int column = anchor % 3;  // left, centre, right
  const int row = anchor / 3;     // upper, middle, lower
  const float blockHeight = static_cast<float>(lines.size()) * metrics.lineHeight;
  // The block's upper edge above the object's origin, in font pixels: an upper anchor hangs the
  // block below the origin, a lower one stands it on top.
  const float top = row == 0 ? 0.0f : row == 1 ? blockHeight * 0.5f : blockHeight;
  // The whole text sorts at its object's depth, even when rotation gives its corners different z.
  const float z = placement.position().z;

  for (size_t li = 0; li < lines.size(); ++li) {
    float width = 0.0f;
    for (uint32_t c : lines[li]) {
      if (const GlyphInfo* g = glyphs.Glyph(text.font, c)) width += g->advance;
    }
    // Each line is aligned by its own width, so its advances have to be summed before the first
    // glyph is placed.
    float pen = column == 0 ? 0.0f : column == 1 ? -width * 0.5f : -width;
    // Two lines of height 50 with ascent 40, anchored in the middle, have top 50 and baselines at
    // 10 and -40.
    const float baseline = top - metrics.ascent - static_cast<float>(li) * metrics.lineHeight;
    for (uint32_t c : lines[li]) {
      const GlyphInfo* g = glyphs.Glyph(text.font, c);
      if (!g) continue;
      // A glyph without a box, such as a space may be, adds no quad but still moves the pen.
      if (g->width > 0.0f && g->height > 0.0f) {
        const Vector2 min{(pen + g->bearingX) * unit, (baseline + g->bearingY - g->height) * unit};
        const Vector2 max{(pen + g->bearingX + g->width) * unit, (baseline + g->bearingY) * unit};
        Vector3 corners[4];
        PlaceQuad(placement, min, max, corners);
        list.AddQuad(corners, g->uv, text.color, g->texture, text.sortingOrder, z);
      }
      pen += g->advance;
    }
  }
}

void CollectDrawables(const World& world, const SpriteCatalog& sprites, GlyphSource* glyphs, DrawList& list,
                      LightPass pass) {
  for (const Sprite* sprite : world.FindAll<Sprite>()) {
    if (!Takes(pass, sprite->lit)) continue;
    const SpriteFrame* frame = sprites.Find(sprite->sprite);
    if (!frame) continue;
    const Transform& t = sprite->transform();
    Vector3 corners[4];
    // Half the size to either side puts the picture's centre on the object's origin.
    PlaceQuad(t, frame->size * -0.5f, frame->size * 0.5f, corners);
    list.AddQuad(corners, {frame->u0, frame->v0, frame->u1, frame->v1}, sprite->color, frame->texture,
                 sprite->sortingOrder, t.position().z);
  }
  CollectParticles(world, sprites, list, pass);
  if (glyphs) CollectTexts(world, *glyphs, list, pass);
}

void CollectTexts(const World& world, GlyphSource& glyphs, DrawList& list, LightPass pass) {
  for (const TextMesh* text : world.FindAll<TextMesh>()) {
    if (Takes(pass, text->lit)) LayoutText(*text, text->transform(), glyphs, list);
  }
}

void CollectParticles(const World& world, const SpriteCatalog& sprites, DrawList& list, LightPass pass) {
  const SpriteRef fallback{"particle"};
  const SpriteRef white{"white"};
  for (const ParticleSystem* system : world.FindAll<ParticleSystem>()) {
    // Glowing particles give light of their own: the darkness does not swallow a muzzle flash.
    if (system->particles().empty() || !Takes(pass, system->lit && !system->additive)) continue;
    const SpriteFrame* frame = sprites.Find(system->sprite.name.empty() ? fallback : system->sprite);
    // Only a system that names no sprite falls back to "white"; one naming an unknown sprite draws
    // nothing.
    if (!frame && system->sprite.name.empty()) frame = sprites.Find(white);
    if (!frame) continue;
    const Transform& t = system->transform();
    const bool local = system->simulationSpace == SimulationSpace::Local;
    const BlendMode blend = system->additive ? BlendMode::Additive : BlendMode::Alpha;
    for (const Particle& p : system->particles()) {
      const float life = p.age / p.lifetime;
      // Half the edge, since corners are offsets from the centre: size 0.4 shrinking from 1 to 0
      // is 0.1 at half its life.
      const float half = 0.5f * p.size * Lerp(system->sizeOverLifetime.x, system->sizeOverLifetime.y, life);
      // Local particles move and turn with their object; the others stay where they are in the
      // world when it moves.
      const Vector3 at = local ? t.position() + t.rotation().Rotate(p.position) : p.position;
      Color color = p.color;
      color.a *= Lerp(system->alphaOverLifetime.x, system->alphaOverLifetime.y, life);
      // Offsets go along the world's x and y, so the object's rotation moves a local particle but
      // never tilts its quad.
      const Vector3 corners[4] = {{at.x - half, at.y - half, at.z},
                                  {at.x + half, at.y - half, at.z},
                                  {at.x + half, at.y + half, at.z},
                                  {at.x - half, at.y + half, at.z}};
      list.AddQuad(corners, {frame->u0, frame->v0, frame->u1, frame->v1}, color, frame->texture,
                   system->sortingOrder, at.z, blend);
    }
  }
}

}  // namespace shamble
