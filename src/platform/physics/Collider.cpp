/*
 * Keeps a component's Box2D fixtures in line with its settings by handing itself to the current
 * PhysicsWorld, which makes and destroys the fixtures. Friction and bounciness are written to the
 * live fixtures, while offset, trigger and density go through a rebuild. While detached, the
 * setters only store their value.
 */
#include "platform/physics/Collider.h"

#include <box2d/box2d.h>

#include "platform/physics/PhysicsWorld.h"

namespace shamble {

Collider::~Collider() { Detach(); }
void Collider::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Current(); world && !physics_) world->AddCollider(*this);
}
void Collider::OnDisable() { Detach(); }
void Collider::OnDestroy() { Detach(); }

// RemoveCollider clears physics_, so disabling, destroying and the destructor in a row detach only
// once.
void Collider::Detach() {
  if (physics_) physics_->RemoveCollider(*this);
}

void Collider::Rebuild() {
  if (physics_) physics_->RebuildCollider(*this);
}

void Collider::AddShape(b2Body& body, const b2FixtureDef& def, const b2Shape& shape) {
  b2FixtureDef withShape = def;
  // Box2D clones the shape in CreateFixture, so a shape on the caller's stack is enough.
  withShape.shape = &shape;
  fixtures_.push_back(body.CreateFixture(&withShape));
}

void Collider::SetOffset(Vector2 offset) {
  offset_ = offset;
  Rebuild();
}
void Collider::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  // New shapes rather than a flipped flag: Box2D keeps a touching contact through the flip, so
  // the change would bring no trigger enter and end no collision.
  Rebuild();
}
void Collider::SetFriction(float friction) {
  friction_ = friction;
  for (b2Fixture* f : fixtures_) f->SetFriction(friction);
}
void Collider::SetBounciness(float bounciness) {
  bounciness_ = bounciness;
  for (b2Fixture* f : fixtures_) f->SetRestitution(bounciness);
}
void Collider::SetDensity(float density) {
  density_ = density;
  Rebuild();
}

bool Collider::OverlapPoint(Vector2 point) const {
  for (const b2Fixture* f : fixtures_) {
    if (f->TestPoint(b2Vec2(point.x, point.y))) return true;
  }
  return false;
}

}  // namespace shamble
