/*
 * Turns the pixel rectangles of added atlases into frames with texture coordinates and world
 * sizes, then looks them up by name.
 */
#include "platform/render/SpriteCatalog.h"

#include "platform/core/Log.h"

namespace shamble {

bool SpriteCatalog::Add(SpriteAtlas atlas, std::string& error) {
  const int texture = static_cast<int>(atlases_.size());
  // All names are checked before anything is stored, so a refused atlas leaves the catalog
  // unchanged.
  for (const auto& [name, entry] : atlas.sprites) {
    if (frames_.count(name)) {
      error = atlas.imagePath + ": sprite \"" + name + "\" is already defined by another atlas";
      return false;
    }
  }
  const float w = static_cast<float>(atlas.width);
  const float h = static_cast<float>(atlas.height);
  for (const auto& [name, e] : atlas.sprites) {
    SpriteFrame frame;
    frame.texture = texture;
    // With x 0 and w 160 in a 512 wide image at 200 pixels per unit, u runs from 0 to 0.3125 and
    // the size is 0.8 units wide.
    frame.u0 = static_cast<float>(e.x) / w;
    frame.v0 = static_cast<float>(e.y) / h;
    frame.u1 = static_cast<float>(e.x + e.width) / w;
    frame.v1 = static_cast<float>(e.y + e.height) / h;
    frame.size = {static_cast<float>(e.width) / atlas.pixelsPerUnit,
                  static_cast<float>(e.height) / atlas.pixelsPerUnit};
    frames_.emplace(name, frame);
  }
  atlases_.push_back(std::move(atlas));
  return true;
}

const SpriteFrame* SpriteCatalog::Find(const SpriteRef& ref) const {
  if (ref.empty()) return nullptr;
  auto it = frames_.find(ref.name);
  if (it != frames_.end()) return &it->second;
  if (reported_.insert(ref.name).second) Log::Error("No sprite \"" + ref.name + "\" in the loaded atlases");
  return nullptr;
}

}  // namespace shamble
