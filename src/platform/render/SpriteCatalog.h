#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Math.h"
#include "platform/render/SpriteAtlas.h"

namespace shamble {

// A sprite ready to draw: which atlas texture, the part of it in texture coordinates (v from
// the image's top row) and its size in world units.
struct SpriteFrame {
  int texture = -1;
  float u0 = 0.0f;
  float v0 = 0.0f;
  float u1 = 1.0f;
  float v1 = 1.0f;
  Vector2 size{1.0f, 1.0f};
};

// Every sprite of the loaded atlases by name; the texture index is the atlas's place in the list.
class SpriteCatalog {
 public:
  // False when a sprite of the atlas has a name already taken (the error names both).
  bool Add(SpriteAtlas atlas, std::string& error);
  const std::vector<SpriteAtlas>& atlases() const { return atlases_; }

  // Null for an empty reference; null and one error line per name for an unknown sprite.
  const SpriteFrame* Find(const SpriteRef& ref) const;
  size_t size() const { return frames_.size(); }

 private:
  std::vector<SpriteAtlas> atlases_;
  std::map<std::string, SpriteFrame, std::less<>> frames_;
  mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace shamble
