/*
 * Answers ray, point and circle queries. Each one hands Box2D a callback object that drops
 * fixtures whose collider is missing, disabled or off the layer mask and gathers the rest; the
 * PhysicsWorld method then shapes the result. Rays skip triggers, while point and circle queries
 * accept them. Both ray paths, the per-layer trees and Box2D's own tree, feed the same callback,
 * so the hit rules live in one place.
 */
#include <algorithm>

#include "platform/core/World.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace shamble {

namespace {

// The range is checked before the shift, because shifting a 32-bit value by a negative count or by
// 32 and more is undefined.
bool OnMask(const Collider& collider, uint32_t mask) {
  int layer = collider.gameObject().layer();
  return layer >= 0 && layer < PhysicsLayers::kCount && ((mask >> layer) & 1u);
}

// The layer a fixture is indexed under for ray casts; triggers, which no ray reports, are left out.
int IndexedLayer(const void* context, b2Fixture* fixture) {
  // Whether the collider is enabled isn't asked here; FirstHit checks that for each reported
  // fixture.
  if (fixture->IsSensor()) return -1;
  const Collider* collider = static_cast<const PhysicsWorld::Impl*>(context)->ColliderOf(fixture);
  if (!collider) return -1;
  const int layer = collider->gameObject().layer();
  return layer >= 0 && layer < PhysicsLayers::kCount ? layer : -1;
}

// Fixtures arrive in no useful order, so the nearest is found by clipping: after a hit at fraction
// 0.6 the walk goes no further than 0.6, and a later one at 0.25 replaces it. What is stored when
// the walk ends is the closest.
class FirstHit : public b2RayCastCallback {
 public:
  FirstHit(const PhysicsWorld::Impl& world, uint32_t layerMask) : impl(world), mask(layerMask) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    // Box2D reports triggers and every layer; returning -1 passes over them.
    if (fixture->IsSensor()) return -1.0f;
    Collider* collider = impl.ColliderOf(fixture);
    if (!collider || !collider->IsActiveAndEnabled() || !OnMask(*collider, mask)) return -1.0f;
    // Two shapes met at the same point (walls side by side): the lower handle wins, whatever
    // order a tree walk reports them in.
    if (hit && fraction == hitFraction && !(KeyOf(collider->id()) < KeyOf(hit->id()))) return fraction;
    hit = collider;
    hitPoint = FromB2(point);
    hitNormal = FromB2(normal);
    hitFraction = fraction;
    return fraction;  // only closer hits from now on
  }
  const PhysicsWorld::Impl& impl;
  uint32_t mask;
  Collider* hit = nullptr;
  Vector2 hitPoint{};
  Vector2 hitNormal{};
  float hitFraction = 0.0f;
};

// The tree reports fixtures by their enlarged bounding boxes, so TestPoint has to decide.
// Returning true keeps the search going, as Topmost needs all candidates.
class PointQuery : public b2QueryCallback {
 public:
  PointQuery(const PhysicsWorld::Impl& world, Vector2 at, uint32_t layerMask)
      : impl(world), point(at), mask(layerMask) {}
  bool ReportFixture(b2Fixture* fixture) override {
    Collider* collider = impl.ColliderOf(fixture);
    if (!collider || !collider->IsActiveAndEnabled() || !OnMask(*collider, mask)) return true;
    if (!fixture->TestPoint(ToB2(point))) return true;
    found.push_back(collider);
    return true;
  }
  const PhysicsWorld::Impl& impl;
  Vector2 point;
  uint32_t mask;
  std::vector<Collider*> found;
};

class CircleQuery : public b2QueryCallback {
 public:
  CircleQuery(const PhysicsWorld::Impl& world, const b2CircleShape& area, uint32_t layerMask)
      : impl(world), circle(area), mask(layerMask) {}
  bool ReportFixture(b2Fixture* fixture) override {
    Collider* collider = impl.ColliderOf(fixture);
    if (!collider || !collider->IsActiveAndEnabled() || !OnMask(*collider, mask)) return true;
    const b2Body& body = *fixture->GetBody();
    // The circle's centre is already in world coordinates, so its side of the test gets no
    // transform.
    const b2Transform identity(b2Vec2_zero, b2Rot(0.0f));
    for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
      if (!b2TestOverlap(&circle, 0, fixture->GetShape(), child, identity, body.GetTransform())) continue;
      // A collider of several shapes (they share one body) is listed once.
      const bool shared = body.GetFixtureList()->GetNext() != nullptr;
      // A body with a single fixture is spared the linear search through the results.
      if (!shared || std::find(found.begin(), found.end(), collider) == found.end())
        found.push_back(collider);
      // One overlapping child is enough to list the collider.
      break;
    }
    return true;
  }
  const PhysicsWorld::Impl& impl;
  // Held by reference, so the shape must outlive the query.
  const b2CircleShape& circle;
  uint32_t mask;
  std::vector<Collider*> found;
};

// Nearest the camera (which looks along +z) first; among equals, the first one found.
Collider* Topmost(const std::vector<Collider*>& found) {
  Collider* best = nullptr;
  for (Collider* c : found) {
    if (!best || c->transform().position().z < best->transform().position().z) best = c;
  }
  return best;
}

}  // namespace

std::optional<RayHit> PhysicsWorld::CastRay(Vector2 origin, Vector2 direction, float length,
                                            uint32_t layerMask) {
  // Counted before the checks below, so refused rays are included.
  ++raycastCount_;
  Vector2 unit = direction.Normalized();
  // Written as a negated comparison so that a NaN length is refused along with zero and negative
  // ones.
  if (unit.SqrLength() == 0.0f || !(length > 0.0f)) return std::nullopt;
  // Brings the default infinite length down to a finite one, without which the end point could not
  // be computed.
  const float reach = length < kUnlimitedRayLength ? length : kUnlimitedRayLength;
  const Vector2 end = origin + unit * reach;
  // Far from the origin a short ray's end rounds back to its start (or to infinity), and the
  // tree refuses a ray without a length: such a ray sees nothing.
  const b2Vec2 along = ToB2(end) - ToB2(origin);
  if (!along.IsValid() || !(along.LengthSquared() > 0.0f)) return std::nullopt;
  const uint32_t mask = layerMask == kUseDefaultMask ? layers_.DefaultRaycastMask() : layerMask;
  FirstHit callback(*impl_, mask);
  if (indexedRays_) {
    // Must come before the walk, which reads only the index's own trees and would otherwise meet
    // fixtures at old places.
    impl_->rays.Sync(impl_->world, &IndexedLayer, impl_.get());
    impl_->rays.RayCast(mask, callback, ToB2(origin), ToB2(end));
  } else {
    impl_->world.RayCast(&callback, ToB2(origin), ToB2(end));
  }
  if (debugDrawOn_)
    debugDraw_.rays.push_back({origin, callback.hit ? callback.hitPoint : end, callback.hit != nullptr});
  if (!callback.hit) return std::nullopt;
  RayHit hit;
  hit.collider = callback.hit;
  hit.gameObject = &callback.hit->gameObject();
  hit.point = callback.hitPoint;
  hit.normal = callback.hitNormal;
  hit.fraction = callback.hitFraction;
  // The fraction is a share of the clamped length: 0.25 on a ray of length 8 gives a distance of
  // 2.
  hit.distance = callback.hitFraction * reach;
  return hit;
}

int PhysicsWorld::IndexedRayShapes() const { return impl_->rays.ProxyCount(); }

Collider* PhysicsWorld::OverlapPoint(Vector2 point, uint32_t layerMask) {
  PointQuery query(*impl_, point, layerMask == kUseDefaultMask ? layers_.DefaultRaycastMask() : layerMask);
  // A tiny box around the point, 0.0002 wide, only picks candidates; the exact point is tested
  // afterwards.
  b2AABB box;
  box.lowerBound = b2Vec2(point.x - 1e-4f, point.y - 1e-4f);
  box.upperBound = b2Vec2(point.x + 1e-4f, point.y + 1e-4f);
  impl_->world.QueryAABB(&query, box);
  return Topmost(query.found);
}

std::vector<Collider*> PhysicsWorld::CollidersInCircle(Vector2 center, float radius, uint32_t layerMask) {
  // Refuses negative and NaN radii; zero passes and acts as a point.
  if (!(radius >= 0.0f)) return {};
  b2CircleShape circle;
  circle.m_p = ToB2(center);
  circle.m_radius = radius;
  CircleQuery query(*impl_, circle, layerMask == kUseDefaultMask ? layers_.DefaultRaycastMask() : layerMask);
  // Centre (3, 1) and radius 2 give a box from (1, -1) to (5, 3). Its corners lie outside the
  // circle, which is why CircleQuery tests the shapes themselves.
  b2AABB box;
  box.lowerBound = b2Vec2(center.x - radius, center.y - radius);
  box.upperBound = b2Vec2(center.x + radius, center.y + radius);
  impl_->world.QueryAABB(&query, box);
  // A member of a local object isn't moved out by itself, so without std::move the list would be
  // copied.
  return std::move(query.found);
}

void PhysicsWorld::PointerOver(Vector2 worldPoint) {
  // With the default mask, colliders on "See Through" don't get the pointer, but triggers do; of
  // several under it, only the topmost is told.
  if (Collider* collider = OverlapPoint(worldPoint))
    collider->world().SendPointerOver(collider->gameObject());
}

}  // namespace shamble
