/*
 * Owns the Box2D world and joins it to the game's objects through slots, one an object, that hold
 * the b2Body shared by the object's Body and its colliders. A slot is made by the first component
 * that joins and dropped with the last. Step pushes changed transforms into Box2D, steps, writes
 * the poses of moving bodies back and then sends the contact events. Move stamps tell outside
 * moves from those written back, and changes to fixtures or poses mark the ray index stale.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace shamble {

namespace {

PhysicsWorld* current = nullptr;

float AngleOf(const Transform& transform) { return transform.eulerZ() * kDegToRad; }

// The turn from `from` to `to` the short way round, in (-pi, pi].
float AngleBetween(float from, float to) { return std::remainder(to - from, 2.0f * kPi); }

}  // namespace

// Worlds nest: the newest is current, and its destructor gives the place back to the one before.
PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)), previous_(current) { current = this; }

PhysicsWorld::~PhysicsWorld() {
  // Components may outlive this world (an engine torn down after it): they forget it here.
  for (auto& [key, slot] : impl_->slots) {
    if (Body* body = slot.component.Get()) {
      body->physics_ = nullptr;
      body->body_ = nullptr;
    }
    for (const Ref<Collider>& ref : slot.colliders) {
      if (Collider* collider = ref.Get()) {
        collider->physics_ = nullptr;
        collider->fixtures_.clear();
      }
    }
  }
  impl_->world.SetContactListener(nullptr);
  if (current == this) current = previous_;
}

PhysicsWorld* PhysicsWorld::Current() { return current; }

void PhysicsWorld::RefilterAll() {
  for (b2Body* body = impl_->world.GetBodyList(); body; body = body->GetNext()) {
    // Refilter makes Box2D ask ShouldCollide again for existing contacts and look for pairs
    // refused before, which a changed layer matrix needs.
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
  }
  impl_->rays.MarkStale();
}

void PhysicsWorld::SetGravity(Vector2 gravity) { impl_->world.SetGravity(ToB2(gravity)); }

void PhysicsWorld::SetIterations(int velocityIterations, int positionIterations) {
  impl_->velocityIterations = velocityIterations;
  impl_->positionIterations = positionIterations;
}

int PhysicsWorld::BodyCount() const { return impl_->world.GetBodyCount(); }

void PhysicsWorld::SetDebugDraw(bool on) {
  debugDrawOn_ = on;
  if (!on) debugDraw_ = {};
}

// ---- bodies and colliders ----------------------------------------------------------------

BodySlot& PhysicsWorld::Impl::SlotFor(GameObject& object) {
  BodySlot& slot = slots[KeyOf(object.id())];
  if (!slot.body) {
    const Transform& t = object.transform();
    b2BodyDef def;
    def.type = b2_staticBody;  // until a Body says otherwise, or the transform moves it
    def.position = ToB2(t.position().XY());
    def.angle = AngleOf(t);
    def.userData.pointer = AddHandle(object.id());
    slot.body = world.CreateBody(&def);
    rays.MarkStale();
    slot.object = &object;
    // Taking the stamp and layer now keeps the next push from seeing a move or layer change that
    // the body already has.
    slot.stamp = t.moveStamp();
    slot.layer = object.layer();
  }
  return slot;
}

void PhysicsWorld::Impl::DropSlotIfEmpty(uint64_t key) {
  auto it = slots.find(key);
  if (it == slots.end() || it->second.component || !it->second.colliders.empty()) return;
  // The handle is kept in the body's user data, so it must be read before the body is destroyed.
  DropHandle(it->second.body->GetUserData().pointer);
  world.DestroyBody(it->second.body);
  rays.MarkStale();
  slots.erase(it);
}

void PhysicsWorld::AddBody(Body& body) {
  BodySlot& slot = impl_->SlotFor(body.gameObject());
  slot.component = &body;
  body.physics_ = this;
  body.body_ = slot.body;
  const Transform& t = body.transform();
  slot.body->SetTransform(ToB2(t.position().XY()), AngleOf(t));
  slot.stamp = t.moveStamp();
  impl_->rays.MarkStale();
  body.ApplySettings();
  // Velocities come after ApplySettings, because Box2D ignores them on a static body, which is how
  // SlotFor makes it.
  slot.body->SetLinearVelocity(ToB2(body.velocity_));
  slot.body->SetAngularVelocity(body.angularVelocity_ * kDegToRad);
  slot.body->SetAwake(true);
}

void PhysicsWorld::RemoveBody(Body& body) {
  uint64_t key = KeyOf(body.gameObject().id());
  // Kept before the link to Box2D is cut, so that AddBody can give them back when the component
  // returns.
  body.velocity_ = body.velocity();
  body.angularVelocity_ = body.angularVelocity();
  body.physics_ = nullptr;
  body.body_ = nullptr;
  auto it = impl_->slots.find(key);
  if (it == impl_->slots.end()) return;
  BodySlot& slot = it->second;
  slot.component = nullptr;
  // Colliders left behind follow the transform again.
  slot.body->SetType(b2_staticBody);
  slot.body->SetGravityScale(0.0f);
  slot.body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
  slot.body->SetAngularVelocity(0.0f);
  impl_->DropSlotIfEmpty(key);
}

void PhysicsWorld::AddCollider(Collider& collider) {
  BodySlot& slot = impl_->SlotFor(collider.gameObject());
  slot.colliders.push_back(&collider);
  collider.physics_ = this;
  RebuildCollider(collider);
}

void PhysicsWorld::RebuildCollider(Collider& collider) {
  auto it = impl_->slots.find(KeyOf(collider.gameObject().id()));
  if (it == impl_->slots.end()) return;
  BodySlot& slot = it->second;
  impl_->rays.MarkStale();
  // The shapes of one collider share its handle.
  if (!collider.fixtures_.empty()) impl_->DropHandle(collider.fixtures_.front()->GetUserData().pointer);
  // Destroying the fixtures ends their contacts, so after a rebuild those still touching are
  // reported as enters again.
  for (b2Fixture* fixture : collider.fixtures_) slot.body->DestroyFixture(fixture);
  collider.fixtures_.clear();
  b2FixtureDef def;
  def.isSensor = collider.isTrigger_;
  def.friction = collider.friction_;
  def.restitution = collider.bounciness_;
  def.density = collider.density_;
  def.userData.pointer = impl_->AddHandle(collider.id());
  Vector3 scale = collider.transform().lossyScale();
  // Mirroring gives a negative scale, while shapes need positive sizes: a scale of (-2, 1) is
  // passed as (2, 1).
  collider.AddShapes(*slot.body, def, {std::fabs(scale.x), std::fabs(scale.y)});
  // With no shape made, nothing would hold the handle to drop it later.
  if (collider.fixtures_.empty()) impl_->DropHandle(def.userData.pointer);
  // Box2D recomputes the body's mass as fixtures come and go, so the Body applies its own settings
  // again.
  if (Body* body = slot.component.Get()) body->ApplySettings();
  slot.body->SetAwake(true);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
  uint64_t key = KeyOf(collider.gameObject().id());
  auto it = impl_->slots.find(key);
  if (it != impl_->slots.end()) {
    BodySlot& slot = it->second;
    impl_->rays.MarkStale();
    if (!collider.fixtures_.empty()) impl_->DropHandle(collider.fixtures_.front()->GetUserData().pointer);
    for (b2Fixture* fixture : collider.fixtures_) slot.body->DestroyFixture(fixture);
    std::erase_if(slot.colliders, [&](const Ref<Collider>& r) { return r.id() == collider.id(); });
    if (Body* body = slot.component.Get()) body->ApplySettings();
  }
  collider.fixtures_.clear();
  collider.physics_ = nullptr;
  impl_->DropSlotIfEmpty(key);
}

// ---- the step ----------------------------------------------------------------------------

void PhysicsWorld::Impl::PushTransforms(float dt, bool beforeStep) {
  rays.MarkStale();
  // A Body moved by position is set to its transform on every call, another Body only after an
  // outside move, and an object without a Body is driven by velocity before a step.
  for (auto& [key, slot] : slots) {
    GameObject* object = slot.object.Get();
    if (!object) continue;
    if (object->layer() != slot.layer) {
      slot.layer = object->layer();
      for (b2Fixture* f = slot.body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
    }
    const Transform& t = object->transform();
    const uint32_t stamp = t.moveStamp();
    const bool moved = stamp != slot.stamp;
    Body* body = slot.component.Get();
    if (body && body->movedByPosition_) {
      slot.body->SetTransform(ToB2(t.position().XY()), AngleOf(t));
      slot.body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
      slot.body->SetAngularVelocity(0.0f);
      slot.stamp = stamp;
    } else if (body) {
      if (!moved) continue;
      // A teleport: keep the velocity, and wake the body so it looks for contacts at once.
      slot.body->SetTransform(ToB2(t.position().XY()), AngleOf(t));
      if (slot.body->GetType() != b2_staticBody) slot.body->SetAwake(true);
      slot.stamp = stamp;
    } else if (beforeStep) {
      // A body that follows its transform reaches the transform's pose by the end of the step,
      // with the velocity that takes: a sliding door wakes and pushes what it meets.
      if (moved) {
        // Box2D does not move static bodies, so a follower turns kinematic at its first move and
        // is left kinematic when it stops. A move of 0.1 with a dt of 0.02 gives a velocity of 5.
        if (slot.body->GetType() == b2_staticBody) slot.body->SetType(b2_kinematicBody);
        const b2Vec2 target = ToB2(t.position().XY());
        const b2Vec2 from = slot.body->GetPosition();
        slot.body->SetLinearVelocity(b2Vec2((target.x - from.x) / dt, (target.y - from.y) / dt));
        slot.body->SetAngularVelocity(AngleBetween(slot.body->GetAngle(), AngleOf(t)) / dt);
        slot.stamp = stamp;
      } else if (slot.body->GetType() == b2_kinematicBody) {
        // Without this the last step's velocity would carry the body past its resting transform.
        slot.body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
        slot.body->SetAngularVelocity(0.0f);
      }
    }
  }
}

void PhysicsWorld::Impl::WriteBack() {
  for (auto& [key, slot] : slots) {
    Body* body = slot.component.Get();
    GameObject* object = slot.object.Get();
    if (!body && object && slot.body->GetType() == b2_kinematicBody) {
      // Box2D moves a body at most 2 units and a quarter turn a step: a follower moved farther (a
      // teleport) would stop short of its transform for good, so it is put there.
      const Transform& t = object->transform();
      const b2Vec2 target = ToB2(t.position().XY());
      if (slot.body->GetPosition() != target || AngleBetween(slot.body->GetAngle(), AngleOf(t)) != 0.0f) {
        slot.body->SetTransform(target, AngleOf(t));
      }
      continue;
    }
    if (!body || !object || body->movedByPosition_ || slot.body->GetType() == b2_staticBody) continue;
    if (!slot.body->IsAwake()) continue;
    Transform& t = object->transform();
    const b2Vec2 p = slot.body->GetPosition();
    // Box2D knows no z, so the object's own depth is kept.
    const Vector3 old = t.position();
    if (body->freezeRotation_) {
      t.SetPosition({p.x, p.y, old.z});
    } else {
      t.SetPositionAndRotation({p.x, p.y, old.z}, Quaternion::EulerZ(slot.body->GetAngle() * kRadToDeg));
    }
    // Writing the pose is itself a move, so the new stamp is stored; otherwise the next push would
    // take it for a teleport.
    slot.stamp = t.moveStamp();
  }
}

// Objects without a Body are left alone here, so the zero dt is not divided by, and their
// unchanged stamp lets the next Step see the move.
void PhysicsWorld::SyncTransforms() { impl_->PushTransforms(0.0f, false); }

void PhysicsWorld::Step(float dt) {
  // PushTransforms divides by dt, so zero must not get past here.
  if (dt <= 0.0f) return;
  impl_->PushTransforms(dt, true);
  impl_->world.Step(dt, impl_->velocityIterations, impl_->positionIterations);
  impl_->rays.MarkStale();
  impl_->WriteBack();
  if (debugDrawOn_) impl_->BuildDebugShapes();
  // Comes last, when the world is unlocked and the transforms are written: handlers may create or
  // destroy bodies and read the poses of this step.
  impl_->Dispatch();
}

void PhysicsWorld::Impl::BuildDebugShapes() {
  std::vector<DebugShape>& shapes = owner.debugDraw_.shapes;
  shapes.clear();
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    const b2Transform& xf = body->GetTransform();
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      DebugShape shape;
      shape.trigger = f->IsSensor();
      shape.sleeping = !body->IsAwake();
      // The object's scale is already in the shapes, so only the body's position and turn are
      // applied.
      if (f->GetType() == b2Shape::e_circle) {
        const auto* circle = static_cast<const b2CircleShape*>(f->GetShape());
        shape.center = FromB2(b2Mul(xf, circle->m_p));
        shape.radius = circle->m_radius;
      } else if (f->GetType() == b2Shape::e_polygon) {
        const auto* polygon = static_cast<const b2PolygonShape*>(f->GetShape());
        for (int i = 0; i < polygon->m_count; ++i)
          shape.outline.push_back(FromB2(b2Mul(xf, polygon->m_vertices[i])));
        shape.center = FromB2(b2Mul(xf, polygon->m_centroid));
      }
      shapes.push_back(std::move(shape));
    }
  }
}

// ---- handles -----------------------------------------------------------------------------

uintptr_t PhysicsWorld::Impl::AddHandle(ObjectId id) {
  // Handles start at 1, since 0 is Box2D's default user data: the id of handle 1 is in handles[0].
  // Freed handles are reused, the last one freed first.
  if (!freeHandles.empty()) {
    uintptr_t handle = freeHandles.back();
    freeHandles.pop_back();
    handles[handle - 1] = id;
    return handle;
  }
  handles.push_back(id);
  return handles.size();
}

// Clearing the id makes a stale handle resolve to nothing. A handle must be dropped only once: a
// second drop would list it twice and give it to two owners.
void PhysicsWorld::Impl::DropHandle(uintptr_t handle) {
  if (handle == 0 || handle > handles.size()) return;
  handles[handle - 1] = ObjectId{};
  freeHandles.push_back(handle);
}

ObjectId PhysicsWorld::Impl::HandleId(uintptr_t handle) const {
  return handle == 0 || handle > handles.size() ? ObjectId{} : handles[handle - 1];
}

// The cast is unchecked: a body's handle names a GameObject, so only handles of fixtures belong
// here.
Collider* PhysicsWorld::Impl::ColliderOf(b2Fixture* fixture) const {
  return static_cast<Collider*>(Object::Resolve(HandleId(fixture->GetUserData().pointer)));
}

}  // namespace shamble
