#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace shamble {

class DrawList;
class GlyphSource;
class SpriteCatalog;
class TextMesh;
class Transform;
class World;

// Which drawables a pass takes: those the scene's lights darken, those they leave alone, or all.
enum class LightPass { All, Lit, Unlit };

// Adds every visible sprite, world text and particle of the world to `list` (not yet finished).
// Without a glyph source texts are left out.
void CollectDrawables(const World& world, const SpriteCatalog& sprites, GlyphSource* glyphs, DrawList& list,
                      LightPass pass = LightPass::All);

// Only the world texts of CollectDrawables.
void CollectTexts(const World& world, GlyphSource& glyphs, DrawList& list, LightPass pass = LightPass::All);

// The live particles of the world's active systems, one quad each, facing the camera, at their
// size and colour of the moment. A system without a picture of its own takes "particle" (or,
// without that, "white").
void CollectParticles(const World& world, const SpriteCatalog& sprites, DrawList& list, LightPass pass);

// The quads of one text at its object's placement.
void LayoutText(const TextMesh& text, const Transform& placement, GlyphSource& glyphs, DrawList& list);
// The size LayoutText gives the text's block, in world units before the object's scale: the
// widest line's advance and the lines' height.
Vector2 MeasureText(const TextMesh& text, GlyphSource& glyphs);

// UTF-8 to code points; a broken sequence reads as U+FFFD.
std::vector<uint32_t> DecodeUtf8(std::string_view text);

}  // namespace shamble
