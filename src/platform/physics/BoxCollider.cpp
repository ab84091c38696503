/*
 * Builds a box shape from the size, offset and scale.
 */
#include "platform/physics/BoxCollider.h"

#include <box2d/box2d.h>

namespace shamble {

void BoxCollider::SetSize(Vector2 size) {
  size_ = size;
  Rebuild();
}

void BoxCollider::AddShapes(b2Body& body, const b2FixtureDef& def, Vector2 scale) {
  // SetAsBox takes half extents: width 2 at scale -3 gives 3, the sign dropped for a mirrored
  // object.
  const float hx = std::fabs(size_.x * scale.x) * 0.5f;
  const float hy = std::fabs(size_.y * scale.y) * 0.5f;
  if (!(hx > 0.0f) || !(hy > 0.0f)) return;
  b2PolygonShape shape;
  shape.SetAsBox(hx, hy, b2Vec2(offset().x * scale.x, offset().y * scale.y), 0.0f);
  AddShape(body, def, shape);
}

}  // namespace shamble
