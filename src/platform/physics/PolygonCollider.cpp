/*
 * Turns the corner points into one convex Box2D shape, after checks on their count and area that
 * log an error and add nothing on failure.
 */
#include "platform/physics/PolygonCollider.h"

#include <box2d/box2d.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace shamble {

void PolygonCollider::SetPoints(std::vector<Vector2> points) {
  points_ = std::move(points);
  Rebuild();
}

void PolygonCollider::AddShapes(b2Body& body, const b2FixtureDef& def, Vector2 scale) {
  const size_t count = points_.size();
  if (count < 3 || count > b2_maxPolygonVertices) {
    Log::Error("PolygonCollider of \"" + gameObject().name() + "\": " + std::to_string(count) +
               " points; a polygon takes 3 to 8 (split larger outlines into several colliders)");
    return;
  }
  b2Vec2 vertices[b2_maxPolygonVertices];
  for (size_t i = 0; i < count; ++i) {
    // The offset is added before scaling, so it scales too: x 1 with offset 0.5 and scale 2 lands
    // at 3.
    vertices[i] = b2Vec2((points_[i].x + offset().x) * scale.x, (points_[i].y + offset().y) * scale.y);
  }
  float twiceArea = 0.0f;
  // Shoelace sum, signed by winding; a unit square gives 2 or -2, so the test below takes the
  // magnitude.
  for (size_t i = 0; i < count; ++i) twiceArea += b2Cross(vertices[i], vertices[(i + 1) % count]);
  // Box2D falls back to a unit box for an outline it cannot hull.
  if (std::fabs(twiceArea) < 1e-6f) {
    Log::Error("PolygonCollider of \"" + gameObject().name() + "\": the points enclose no area");
    return;
  }
  b2PolygonShape shape;
  shape.Set(vertices, static_cast<int>(count));  // their convex hull
  AddShape(body, def, shape);
}

}  // namespace shamble
