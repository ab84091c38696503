#pragma once

#include "platform/core/Math.h"

namespace shamble {

class Collider;
class GameObject;

// The first collider a ray meets.
struct RayHit {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  Vector2 point{};
  Vector2 normal{};
  float distance = 0.0f;
  // distance / the ray's length (an unlimited ray counts kUnlimitedRayLength).
  float fraction = 0.0f;
};

}  // namespace shamble
