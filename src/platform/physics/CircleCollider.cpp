/*
 * Builds a circle shape from the radius, offset and scale.
 */
#include "platform/physics/CircleCollider.h"

#include <algorithm>

#include <box2d/box2d.h>

namespace shamble {

void CircleCollider::SetRadius(float radius) {
  radius_ = radius;
  Rebuild();
}

void CircleCollider::AddShapes(b2Body& body, const b2FixtureDef& def, Vector2 scale) {
  // Radius 0.5 at scale (2, 3) gives 1.5; the offset below scales per axis.
  const float r = std::fabs(radius_) * std::max(scale.x, scale.y);
  if (!(r > 0.0f)) return;
  b2CircleShape shape;
  shape.m_radius = r;
  shape.m_p = b2Vec2(offset().x * scale.x, offset().y * scale.y);
  AddShape(body, def, shape);
}

}  // namespace shamble
