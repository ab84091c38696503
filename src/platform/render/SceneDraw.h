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

// Adds every visible sprite and world text of the world to `list` (not yet finished). Without a
// glyph source texts are left out.
void CollectDrawables(const World& world, const SpriteCatalog& sprites, GlyphSource* glyphs, DrawList& list);

// The quads of one text at its object's placement.
void LayoutText(const TextMesh& text, const Transform& placement, GlyphSource& glyphs, DrawList& list);

// UTF-8 to code points; a broken sequence reads as U+FFFD.
std::vector<uint32_t> DecodeUtf8(std::string_view text);

}  // namespace shamble
