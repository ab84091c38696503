#pragma once

#include "platform/physics/Collider.h"

namespace shamble {

class TypeRegistry;

class CircleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

 private:
  friend void RegisterPhysicsTypes(TypeRegistry& registry);  // scene files set the settings
  // The larger of the object's x and y scale sizes the circle.
  void AddShapes(b2Body& body, const b2FixtureDef& def, Vector2 scale) override;
  float radius_ = 0.5f;
};

}  // namespace shamble
