/*
 * Flips a flag on each key press and sets the collider's enabled state to its opposite; without a
 * collider the flag still flips, and passesThroughWalls() reports it.
 */
#include "devtools/PlayerCheatController.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

namespace shamble {

void PlayerCheatController::OnCreate() {
  body = Get<Body>();
  collider = Get<Collider>();
}

void PlayerCheatController::Tick() {
  if (Input::Pressed(Key::Equals)) TogglePassThroughWalls();
}

void PlayerCheatController::TogglePassThroughWalls() {
  canPassThroughWalls = !canPassThroughWalls;
  if (Collider* c = collider.Get()) c->SetEnabled(!canPassThroughWalls);
}

}  // namespace shamble
