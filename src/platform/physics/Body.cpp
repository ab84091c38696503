/*
 * Keeps a body's settings in its own fields and copies them to the Box2D body while there is one.
 * Each settings setter stores its value and runs ApplySettings, which pushes the whole set again.
 * Joining and leaving the simulation goes through PhysicsWorld, and forces given without a body
 * are dropped.
 */
#include "platform/physics/Body.h"

#include <box2d/box2d.h>

#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"

namespace shamble {

namespace {

b2BodyType ToB2(BodyType type) {
  switch (type) {
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Static:
      return b2_staticBody;
    case BodyType::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

// Box2D derives mass from the shapes' density; ours is set directly, so the shapes' inertia is
// scaled to it.
void ApplyMass(b2Body& body, float mass) {
  body.ResetMassData();
  // Written as a negation so that NaN is turned away along with zero and negative masses; the mass
  // from the shapes then stays.
  if (body.GetType() != b2_dynamicBody || !(mass > 0.0f)) return;
  b2MassData data;
  body.GetMassData(&data);
  if (data.mass > 0.0f) {
    const float offset = b2Dot(data.center, data.center);
    // Box2D gives inertia about the body's origin, so the share due to the centre's offset is
    // taken off, the rest scaled, and the share added back for the new mass. With mass 2, inertia
    // 10 and a centre 1 away, a new mass of 4 gives (10 - 2) * 2 + 4 = 20.
    data.I = (data.I - data.mass * offset) * (mass / data.mass) + mass * offset;
  } else {
    data.center.SetZero();
    data.I = 0.0f;
  }
  data.mass = mass;
  body.SetMassData(&data);
}

}  // namespace

Body::~Body() { Detach(); }
void Body::OnEnable() {
  // The test of physics_ keeps a body that already has a world from being added twice.
  if (PhysicsWorld* world = PhysicsWorld::Current(); world && !physics_) world->AddBody(*this);
}
void Body::OnDisable() { Detach(); }
void Body::OnDestroy() { Detach(); }

void Body::Detach() {
  if (physics_) physics_->RemoveBody(*this);
}

void Body::ApplySettings() {
  if (!body_) return;
  // Overrides the type without touching type_, so clearing the flag brings the chosen type back.
  const b2BodyType type = movedByPosition_ ? b2_dynamicBody : ToB2(type_);
  if (body_->GetType() != type) body_->SetType(type);
  body_->SetLinearDamping(linearDamping_);
  body_->SetAngularDamping(angularDamping_);
  body_->SetGravityScale(movedByPosition_ ? 0.0f : gravityScale_);
  body_->SetFixedRotation(freezeRotation_);
  body_->SetSleepingAllowed(!movedByPosition_);
  // Must come last: changing the type or the fixed rotation makes Box2D recompute the mass from
  // the shapes.
  ApplyMass(*body_, mass_);
}

void Body::SetType(BodyType type) {
  type_ = type;
  ApplySettings();
}
void Body::SetMass(float mass) {
  mass_ = mass;
  ApplySettings();
}
void Body::SetLinearDamping(float damping) {
  linearDamping_ = damping;
  ApplySettings();
}
void Body::SetAngularDamping(float damping) {
  angularDamping_ = damping;
  ApplySettings();
}
void Body::SetGravityScale(float scale) {
  gravityScale_ = scale;
  ApplySettings();
}
void Body::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  ApplySettings();
}
void Body::SetMovedByPosition(bool moved) {
  movedByPosition_ = moved;
  ApplySettings();
}

void Body::AddForce(Vector2 force, ForceSpace space) {
  if (!body_) return;
  // Uses the rotation at the time of the call: for an object turned 90 degrees counter-clockwise,
  // (1, 0) becomes (0, 1).
  if (space == ForceSpace::Local) force = transform().rotation().Rotate({force.x, force.y, 0.0f}).XY();
  // Box2D sums forces until the next step and clears them after it: the continuous mode.
  body_->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
}

void Body::AddTorque(float torque) {
  if (body_) body_->ApplyTorque(torque, true);
}

void Body::Sleep() {
  if (body_) body_->SetAwake(false);
}
void Body::WakeUp() {
  if (body_) body_->SetAwake(true);
}
bool Body::IsSleeping() const { return body_ && !body_->IsAwake(); }

Vector2 Body::velocity() const {
  // Without a body this is the value last set, not a measured one.
  if (!body_) return velocity_;
  const b2Vec2& v = body_->GetLinearVelocity();
  return {v.x, v.y};
}
void Body::SetVelocity(Vector2 velocity) {
  velocity_ = velocity;
  if (body_) body_->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}
float Body::angularVelocity() const {
  // Box2D works in radians per second, this class in degrees.
  return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}
void Body::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

}  // namespace shamble
