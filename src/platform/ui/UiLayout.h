#pragma once

#include "platform/core/Math.h"
#include "platform/ui/UiRect.h"

namespace shamble {

class GameObject;

// How an object's own frame maps to the screen: a point p of the frame (from its bottom-left
// corner, in its own units) lies at origin + scale * p on the screen.
struct UiPlacement {
  Vector2 origin;
  Vector2 scale{1.0f, 1.0f};
  Vector2 size;  // the frame's size in its own units

  UiRect Rect() const;
};

// Resolves an object from the screen down: a canvas covers the screen; an object with a RectFrame
// sits in the placement of its nearest ancestor that has one (or is a canvas); an object without a
// RectFrame fills that placement.
UiPlacement PlaceOnScreen(const GameObject& object);

}  // namespace shamble
