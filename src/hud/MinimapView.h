#pragma once

#include "platform/core/Math.h"
#include "platform/ui/UiRect.h"

namespace shamble {

class Camera;

// Where the minimap camera draws, in the screen's pixels, and how the world maps into it: the
// HUD lays its fog and its marks over the map with it.
struct MinimapView {
  UiRect rect;              // the camera's viewport on the screen the input reports
  Vector2 center;           // the world point at the viewport's centre
  float pixelsPerUnit = 0;  // the orthographic size spans half the viewport's narrower side

  static MinimapView Of(const Camera& camera);
  Vector2 ToPixels(Vector2 world) const;
  Vector2 ToWorld(Vector2 pixels) const;
};

}  // namespace shamble
