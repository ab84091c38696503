#pragma once

#include <vector>

#include "platform/physics/Collider.h"

namespace shamble {

class TypeRegistry;

// A convex polygon of 3 to 8 corners (Box2D's limit); larger or concave outlines are several
// colliders. A polygon outside those limits is an error line and takes no part.
class PolygonCollider : public Collider {
 public:
  const std::vector<Vector2>& points() const { return points_; }
  void SetPoints(std::vector<Vector2> points);

 private:
  friend void RegisterPhysicsTypes(TypeRegistry& registry);  // scene files set the settings
  void AddShapes(b2Body& body, const b2FixtureDef& def, Vector2 scale) override;
  std::vector<Vector2> points_;
};

}  // namespace shamble
