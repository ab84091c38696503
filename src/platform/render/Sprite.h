#pragma once

#include <cstdint>

#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace shamble {

// A picture from an atlas drawn at its object's placement, centred on it, at the atlas's size
// (pixels / pixels per unit) times the object's scale, tinted by `color`. Lower `sortingOrder`
// draws first; within one order the farther sprite (larger z) draws first.
class Sprite : public Component {
 public:
  SpriteRef sprite;
  Color color = Color::White();
  int32_t sortingOrder = 0;
};

}  // namespace shamble
