#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace shamble {

class Collider;
class GameObject;

// One side's view of a collision contact, valid for the duration of the call that receives it.
class Contact {
 public:
  Collider* collider = nullptr;      // the other object's collider
  GameObject* gameObject = nullptr;  // the other object
  std::vector<Vector2> contacts;     // world points, one or two
  Vector2 normal{};                  // unit, from the other collider towards this one
  Vector2 relativeVelocity{};        // the other body's velocity minus this one's
};

}  // namespace shamble
