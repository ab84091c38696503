#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace shamble {

// What the physics shows when its debug view is on, as plain data for the renderer.
struct DebugShape {
  std::vector<Vector2> outline;  // a polygon's corners in order; empty for a circle
  Vector2 center{};
  float radius = 0.0f;
  bool trigger = false;
  bool sleeping = false;
};

struct DebugRay {
  Vector2 from{};
  Vector2 to{};  // the hit point, or the ray's end
  bool hit = false;
};

struct DebugDraw {
  std::vector<DebugShape> shapes;  // rebuilt after every step
  std::vector<DebugRay> rays;      // every ray since the renderer last cleared them
};

}  // namespace shamble
