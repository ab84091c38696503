/*
 * Declares a box-shaped collider, one unit wide and high by default, whose size is multiplied by
 * the scale when its shape is built.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace shamble {

class TypeRegistry;

class BoxCollider : public Collider {
 public:
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size);

 private:
  friend void RegisterPhysicsTypes(TypeRegistry& registry);  // scene files set the settings
  void AddShapes(b2Body& body, const b2FixtureDef& def, Vector2 scale) override;
  Vector2 size_{1.0f, 1.0f};
};

}  // namespace shamble
