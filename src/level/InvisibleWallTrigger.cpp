/*
 * Spawns the template unrotated at the marker's position on the player's entry, at most once per
 * component. Unset references are logged at creation, so the overlap handler returns silently.
 */
#include "level/InvisibleWallTrigger.h"

#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "state/Tags.h"

namespace shamble {

void InvisibleWallTrigger::OnCreate() {
  const std::string who = "InvisibleWallTrigger \"" + gameObject().name() + "\": ";
  if (!invisibleWallTemplate) Log::Error(who + "invisibleWallTemplate is not set");
  if (!wallSpawnLocation) Log::Error(who + "wallSpawnLocation is not set");
}

void InvisibleWallTrigger::OnOverlapBegin(Collider& other) {
  if (wallCreated || !other.gameObject().HasTag(Tags::kPlayer)) return;
  if (!invisibleWallTemplate || !wallSpawnLocation) return;  // reported at creation
  world().Spawn(*invisibleWallTemplate.Get(), wallSpawnLocation->transform().position(),
                Quaternion::Identity());
  // Set after the spawn, so an entry that returned early does not use up the one wall.
  wallCreated = true;
}

}  // namespace shamble
