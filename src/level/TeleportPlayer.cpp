/*
 * Moves a visitor tagged as the player to the target's position on overlap; an unset target is
 * logged once at creation and then makes every overlap do nothing.
 */
#include "level/TeleportPlayer.h"

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "state/Tags.h"

namespace shamble {

void TeleportPlayer::OnCreate() {
  if (!teleportTarget)
    Log::Error("TeleportPlayer \"" + gameObject().name() + "\": teleportTarget is not set");
}

void TeleportPlayer::OnOverlapBegin(Collider& other) {
  GameObject& visitor = other.gameObject();
  if (!visitor.HasTag(Tags::kPlayer) || !teleportTarget) return;
  visitor.transform().SetPosition(teleportTarget->transform().position());
}

}  // namespace shamble
