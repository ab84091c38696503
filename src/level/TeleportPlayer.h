#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace shamble {

class Collider;

// Sends the player (recognised by its tag) to `teleportTarget` when it enters this trigger.
class TeleportPlayer : public Component {
 public:
  Ref<GameObject> teleportTarget;

  void OnCreate() override;
  void OnOverlapBegin(Collider& other) override;
};

}  // namespace shamble
