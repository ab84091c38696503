#pragma once

// Box2D's side of PhysicsWorld: only the physics module's sources include this.

#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerIndex.h"
#include "platform/physics/PhysicsWorld.h"

namespace shamble {

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
inline uint64_t KeyOf(ObjectId id) { return (uint64_t{id.slot} << 32) | id.generation; }

// Everything the physics keeps for one game object that has a Body or colliders.
struct BodySlot {
  Ref<GameObject> object;
  b2Body* body = nullptr;
  Ref<Body> component;  // the object's enabled Body; empty: the body follows the transform
  std::vector<Ref<Collider>> colliders;
  uint32_t stamp = 0;  // the transform's moveStamp when we last pushed or wrote it
  int layer = 0;
};

// A touching pair of colliders, in the order the pairs began.
struct ContactRecord {
  b2Contact* contact = nullptr;
  ObjectId a;
  ObjectId b;
  bool trigger = false;
  bool fresh = true;  // began in the last step
};

class PhysicsWorldContacts : public b2ContactListener, public b2ContactFilter {
 public:
  explicit PhysicsWorldContacts(PhysicsWorld::Impl& world) : impl_(world) {}
  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
  // The world is locked here: these only record.
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

 private:
  PhysicsWorld::Impl& impl_;
};

struct PhysicsWorld::Impl {
  explicit Impl(PhysicsWorld& physics) : owner(physics), contacts(*this) {
    world.SetContactListener(&contacts);
    world.SetContactFilter(&contacts);
  }

  // Box2D's user data is an integer on every target (32 bits on the web), so it holds an index
  // into this table of handles, never a pointer.
  uintptr_t AddHandle(ObjectId id);
  void DropHandle(uintptr_t handle);
  ObjectId HandleId(uintptr_t handle) const;
  Collider* ColliderOf(b2Fixture* fixture) const;

  BodySlot& SlotFor(GameObject& object);
  void DropSlotIfEmpty(uint64_t key);
  void PushTransforms(float dt, bool beforeStep);
  void WriteBack();
  void Dispatch();
  void BuildDebugShapes();

  PhysicsWorld& owner;
  b2World world{b2Vec2(0.0f, 0.0f)};
  PhysicsWorldContacts contacts;
  std::unordered_map<uint64_t, BodySlot> slots;
  std::vector<ObjectId> handles;
  std::vector<uintptr_t> freeHandles;
  std::map<uint64_t, ContactRecord> touching;  // by begin order
  std::unordered_map<b2Contact*, uint64_t> touchingOrder;
  uint64_t nextOrder = 0;
  LayerIndex rays;  // stale after anything that moves, adds, removes or re-layers a fixture
  int velocityIterations = 8;
  int positionIterations = 3;
};

}  // namespace shamble
