/*
 * Switches the referenced object off at creation and on when the player overlaps; an unset
 * reference skips both.
 */
#include "level/FlashlightTrigger.h"

#include "platform/physics/Collider.h"
#include "state/Tags.h"

namespace shamble {

void FlashlightTrigger::OnCreate() {
  if (flashlight) flashlight->SetActive(false);
}

void FlashlightTrigger::OnOverlapBegin(Collider& other) {
  if (other.gameObject().HasTag(Tags::kPlayer) && flashlight) flashlight->SetActive(true);
}

}  // namespace shamble
