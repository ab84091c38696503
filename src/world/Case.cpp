/*
 * Throws a casing once in OnStart, then counts flytime down in Tick until the casing is stopped.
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
  // Scheduled before the Body lookup, so a casing without a Body is still removed.
  world().Destroy(&gameObject(), lifetime);
  if (Body* body = Get<Body>()) {
    body->AddForce({speed, 0.0f}, ForceSpace::Local);
    body->AddTorque(static_cast<float>(Random::Between(-10, 10)));
  } else {
    Log::Error("Case \"" + gameObject().name() + "\": no Body; the casing is not thrown");
  }
  flytime += Random::Between(0.0f, flytime);
}

void Case::Tick() {
  flytime -= Time::FrameSeconds();
  if (flytime >= 0.0f) return;
  // Repeated on every tick after the flight time, so a body woken later is put back to sleep.
  if (Body* body = Get<Body>()) body->Sleep();
  if (BoxCollider* box = Get<BoxCollider>()) box->SetEnabled(false);
}

}  // namespace shamble
