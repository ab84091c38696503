/*
 * Turns Box2D's contact callbacks into calls on game objects. During a step BeginContact and
 * EndContact only keep the list of touching pairs; Dispatch later copies what it will send, then
 * sends new overlaps, new collisions and lasting collisions, in that order. Handlers may disable
 * or destroy colliders, so events carry ids that are resolved again before each call.
 */
#include "platform/core/World.h"
#include "platform/physics/Contact.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace shamble {

namespace {

bool TakesPart(const Collider* collider) { return collider && collider->IsActiveAndEnabled(); }

// A contact as it stood right after the step: handlers may end it before its turn comes.
struct ContactEvent {
  ObjectId a;
  ObjectId b;
  std::vector<Vector2> points;
  Vector2 normal{};  // from a towards b
  Vector2 velocityA{};
  Vector2 velocityB{};
};

ContactEvent Capture(const ContactRecord& record) {
  ContactEvent event{record.a, record.b, {}, {}, {}, {}};
  b2Contact* contact = record.contact;
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  // Only the first pointCount entries of the manifold's point array are filled.
  for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
    event.points.push_back(FromB2(manifold.points[i]));
  event.normal = FromB2(manifold.normal);
  event.velocityA = FromB2(contact->GetFixtureA()->GetBody()->GetLinearVelocity());
  event.velocityB = FromB2(contact->GetFixtureB()->GetBody()->GetLinearVelocity());
  return event;
}

Collider* Live(ObjectId id) { return static_cast<Collider*>(Object::Resolve(id)); }

void SendTrigger(const ContactEvent& event) {
  Collider* a = Live(event.a);
  Collider* b = Live(event.b);
  if (!TakesPart(a) || !TakesPart(b)) return;
  a->world().SendOverlapBegin(a->gameObject(), *b);
  // The first handler may have ended either collider, so the pointers from before the call can't
  // be reused.
  a = Live(event.a);
  b = Live(event.b);
  if (!TakesPart(a) || !TakesPart(b)) return;
  b->world().SendOverlapBegin(b->gameObject(), *a);
}

void SendCollision(const ContactEvent& event, void (World::*send)(GameObject&, Contact&)) {
  for (int side = 0; side < 2; ++side) {
    Collider* self = Live(side == 0 ? event.a : event.b);
    Collider* other = Live(side == 0 ? event.b : event.a);
    if (!TakesPart(self) || !TakesPart(other)) return;
    // Built anew for each side, since the handler gets a reference it can write to.
    Contact collision;
    collision.collider = other;
    collision.gameObject = &other->gameObject();
    collision.contacts = event.points;
    // The event's normal runs from a to b, and each receiver wants it pointing at itself: (1, 0)
    // reaches a as (-1, 0) and b unchanged.
    collision.normal = side == 0 ? -event.normal : event.normal;
    collision.relativeVelocity =
        side == 0 ? event.velocityB - event.velocityA : event.velocityA - event.velocityB;
    (self->world().*send)(self->gameObject(), collision);
  }
}

}  // namespace

bool PhysicsWorldContacts::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
  const Collider* a = impl_.ColliderOf(fixtureA);
  const Collider* b = impl_.ColliderOf(fixtureB);
  if (!a || !b) return false;
  return impl_.owner.layers().Collides(a->gameObject().layer(), b->gameObject().layer());
}

void PhysicsWorldContacts::BeginContact(b2Contact* contact) {
  ContactRecord record;
  record.contact = contact;
  record.a = impl_.HandleId(contact->GetFixtureA()->GetUserData().pointer);
  record.b = impl_.HandleId(contact->GetFixtureB()->GetUserData().pointer);
  record.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  // The growing number is the key of an ordered map, so Dispatch visits pairs in the order they
  // began, not by contact address.
  uint64_t order = impl_.nextOrder++;
  impl_.touching.emplace(order, record);
  impl_.touchingOrder[contact] = order;
}

void PhysicsWorldContacts::EndContact(b2Contact* contact) {
  auto it = impl_.touchingOrder.find(contact);
  if (it == impl_.touchingOrder.end()) return;
  impl_.touching.erase(it->second);
  impl_.touchingOrder.erase(it);
}

void PhysicsWorld::Impl::Dispatch() {
  std::vector<ContactEvent> triggers;
  std::vector<ContactEvent> enters;
  std::vector<ContactEvent> stays;
  // No handler runs inside this loop: one that destroyed a collider would make Box2D call
  // EndContact, which erases from the map being walked.
  for (auto& [order, record] : touching) {
    if (record.trigger) {
      if (record.fresh) triggers.push_back(Capture(record));
    } else {
      (record.fresh ? enters : stays).push_back(Capture(record));
    }
    // Cleared for triggers too, so an overlap is sent once, while a collision that is still
    // touching at the next Dispatch goes out as held.
    record.fresh = false;
  }
  for (const ContactEvent& event : triggers) SendTrigger(event);
  for (const ContactEvent& event : enters) SendCollision(event, &World::SendContactBegin);
  for (const ContactEvent& event : stays) SendCollision(event, &World::SendContactHeld);
}

}  // namespace shamble
