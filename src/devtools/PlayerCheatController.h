#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace shamble {

class Body;
class Collider;

// The "=" key lets the player walk through walls: its one collider goes off, so nothing
// touches it (pick-ups, triggers and the exit included) until the key is pressed again.
class PlayerCheatController : public Component {
 public:
  void OnCreate() override;
  void Tick() override;
  void TogglePassThroughWalls();

  bool passesThroughWalls() const { return canPassThroughWalls; }

 private:
  Ref<Body> body;  // taken with the collider; the toggle does not need it
  Ref<Collider> collider;
  bool canPassThroughWalls = false;
};

}  // namespace shamble
