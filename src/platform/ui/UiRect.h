#pragma once

#include "platform/core/Math.h"

namespace shamble {

// A screen rectangle in pixels, from the bottom-left corner of the screen (the UI's convention,
// the same as the mouse's and the touches').
struct UiRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // The lower and left edges belong to the rectangle, the upper and right ones to its neighbours,
  // so a point on a shared edge hits exactly one of two touching widgets.
  bool Contains(Vector2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
  bool operator==(const UiRect&) const = default;
};

}  // namespace shamble
