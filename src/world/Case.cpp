/*
 * Throws the casing once at its start, with a local push and a random spin, then counts its flight
 * time down each tick and brings it to rest.
 */
#include "world/Case.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"

namespace shamble {

void Case::OnStart() {
  world().Destroy(&gameObject(), lifetime);
  if (Body* body = GetComponent<Body>()) {
    body->AddForce({speed, 0.0f}, ForceSpace::Local);
    body->AddTorque(static_cast<float>(Random::Range(-10, 10)));
  } else {
    Log::Error("Case \"" + gameObject().name() + "\": no Body; the casing is not thrown");
  }
  // A base of 2 gives a flight of 2 to 4 seconds.
  flytime += Random::Range(0.0f, flytime);
}

void Case::Tick() {
  flytime -= Time::DeltaTime();
  if (flytime >= 0.0f) return;
  // Repeats every tick from here on, since flytime stays below zero.
  if (Body* body = GetComponent<Body>()) body->Sleep();
  if (BoxCollider* box = GetComponent<BoxCollider>()) box->SetEnabled(false);
}

}  // namespace shamble
