#pragma once

#include <cstdint>

#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace shamble {

// A picture from an atlas drawn at its object's placement, centred on it, at the atlas's size
// (pixels / pixels per unit) times the object's scale, tinted by `color`. Lower `sortingOrder`
// draws first; within one order the farther sprite (larger z) draws first. A lit sprite is
// darkened by the scene's lights (when it has any); an unlit one (a marker, a cursor) is not.
class Sprite : public Component {
 public:
  SpriteRef sprite;
  Color color = Color::White();
  int32_t sortingOrder = 0;
  bool lit = true;
};

}  // namespace shamble
