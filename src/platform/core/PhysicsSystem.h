#pragma once

#include "platform/core/Math.h"

namespace shamble {

// What the frame loop asks of the 2D physics, which lives in its own module beside the core (it
// needs Box2D; the core and the frame loop do not).
class PhysicsSystem {
 public:
  virtual ~PhysicsSystem() = default;
  // Before the physics ticks' hooks: push transforms that game code moved into the bodies.
  virtual void SyncTransforms() = 0;
  // After them: push again, step by `dt`, write dynamic bodies back, dispatch the contacts.
  virtual void Step(float dt) = 0;
  // Once a frame, after input: the collider under the pointer (in world units) hears of it.
  virtual void PointerOver(Vector2 worldPoint) = 0;
};

}  // namespace shamble
