#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/EngineFixture.h"
#include "support/Need.h"

namespace shamble::test {

// Notes every contact as "<object>.<kind>:<other>" and runs an optional action on it.
class ContactLog : public Component {
 public:
  std::function<void(GameObject& other)> onContact;
  std::vector<double> stayTimes;
  void OnOverlapBegin(Collider& other) override { Note("trigger", other.gameObject()); }
  void OnContactBegin(Contact& c) override { Note("enter", *c.gameObject); }
  void OnContactHeld(Contact& c) override {
    stayTimes.push_back(Time::Now());
    Note("stay", *c.gameObject);
  }

 private:
  void Note(const std::string& kind, GameObject& other) {
    Calls().push_back(gameObject().name() + "." + kind + ":" + other.name());
    if (onContact) onContact(other);
  }
};

// An engine at 60 frames and 50 physics ticks a second with a PhysicsWorld plugged in. The
// physics goes before the engine, so the components' farewells meet no physics.
class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() { engine->SetPhysics(&physics); }

  GameObject& Wall(const std::string& name, Vector2 at, Vector2 size, int layer = 0) {
    GameObject& object = world().CreateObject(name);
    object.SetLayer(layer);
    object.transform().SetPosition(at);
    object.Add<BoxCollider>().SetSize(size);
    object.Add<ContactLog>();
    return object;
  }
  GameObject& Ball(const std::string& name, Vector2 at, float radius = 0.25f) {
    GameObject& object = world().CreateObject(name);
    object.transform().SetPosition(at);
    object.Add<Body>();
    object.Add<CircleCollider>().SetRadius(radius);
    object.Add<ContactLog>();
    return object;
  }
  static Body& BodyOf(GameObject& object) { return Need<Body>(object); }
  static ContactLog& LogOf(GameObject& object) { return Need<ContactLog>(object); }
  static float X(GameObject& object) { return object.transform().position().x; }

  PhysicsWorld physics;
};

}  // namespace shamble::test
