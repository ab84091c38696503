/*
 * Sends visitors on one named layer to the destination's position, looking the layer up by name at
 * creation, to report a missing one, and again at each overlap.
 */
#include "level/TeleportTrigger.h"

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace shamble {

namespace {

int LayerNamed(const std::string& name) {
  PhysicsWorld* physics = PhysicsWorld::Current();
  return physics ? physics->layers().LayerByName(name) : -1;
}

}  // namespace

void TeleportTrigger::OnCreate() {
  const std::string who = "TeleportTrigger \"" + gameObject().name() + "\": ";
  if (!teleportDestination) Log::Error(who + "teleportDestination is not set");
  if (LayerNamed(playerLayerName) < 0)
    Log::Error(who + "no layer is named \"" + playerLayerName + "\"; nothing is sent");
}

void TeleportTrigger::OnOverlapBegin(Collider& other) {
  GameObject& visitor = other.gameObject();
  const int layer = LayerNamed(playerLayerName);
  // A negative layer means the lookup failed, so it is refused before the comparison with the
  // visitor's own layer.
  if (layer < 0 || visitor.layer() != layer || !teleportDestination) return;
  visitor.transform().SetPosition(teleportDestination->transform().position());
}

}  // namespace shamble
