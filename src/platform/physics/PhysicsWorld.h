#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/PhysicsSystem.h"
#include "platform/physics/DebugDraw.h"
#include "platform/physics/Layers.h"
#include "platform/physics/RayHit.h"

namespace shamble {

class Body;
class Collider;
class GameObject;

// The 2D physics of one engine: Box2D's world, the layers, the bodies of the colliders and
// bodies enabled while it is current, ray casts and the contact calls.
class PhysicsWorld : public PhysicsSystem {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // How far an unlimited ray looks.
  static constexpr float kUnlimitedRayLength = 10000.0f;
  static constexpr uint32_t kUseDefaultMask = 0;

  // The new world becomes the current one: components enabled from now on join it.
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world that components join when they are enabled (the latest one made, until it goes).
  static PhysicsWorld* Current();

  PhysicsLayers& layers() { return layers_; }
  // After changing the matrix: pairs are judged again at the next step.
  void RefilterAll();
  void SetGravity(Vector2 gravity);
  void SetIterations(int velocityIterations, int positionIterations);

  // The first non-trigger collider on `layerMask` along the ray; kUseDefaultMask means every
  // layer but "See Through". A ray starting inside a shape does not report that shape.
  std::optional<RayHit> CastRay(Vector2 origin, Vector2 direction, float length = kInfinity,
                                uint32_t layerMask = kUseDefaultMask);
  // Rays walk one broad-phase tree per layer of their mask (the default); off, they walk Box2D's
  // tree of everything and filter afterwards: the plain form, kept to check the first against.
  void SetIndexedRays(bool on) { indexedRays_ = on; }
  // A collider (triggers included) on `layerMask` that contains the point.
  Collider* OverlapPoint(Vector2 point, uint32_t layerMask = kUseDefaultMask);
  // Every enabled collider (triggers included) on `layerMask` whose shape overlaps the circle,
  // found through Box2D's broad phase, in no particular order. Shapes stand where the last sync
  // or step put them: a transform moved since then is seen at its old place.
  std::vector<Collider*> CollidersInCircle(Vector2 center, float radius,
                                           uint32_t layerMask = kUseDefaultMask);

  void SyncTransforms() override;
  void Step(float dt) override;
  void PointerOver(Vector2 worldPoint) override;

  void SetDebugDraw(bool on);
  bool debugDrawOn() const { return debugDrawOn_; }
  DebugDraw& debugDraw() { return debugDraw_; }

  // Bodies in Box2D now (tests, the benchmark's counters).
  int BodyCount() const;
  // Ray casts asked for since this world was made (the benchmark's counters).
  int64_t RayCount() const { return raycastCount_; }
  // Shapes in the rays' per-layer trees after the last ray (tests).
  int IndexedRayShapes() const;

  struct Impl;  // Box2D's side, private to the module's sources

 private:
  friend class Body;
  friend class Collider;

  void AddBody(Body& body);
  void RemoveBody(Body& body);
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void RebuildCollider(Collider& collider);

  std::unique_ptr<Impl> impl_;
  PhysicsLayers layers_;
  bool debugDrawOn_ = false;
  bool indexedRays_ = true;
  DebugDraw debugDraw_;
  PhysicsWorld* previous_ = nullptr;
  int64_t raycastCount_ = 0;
};

}  // namespace shamble
