#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace shamble {

class Collider;

// Keeps `flashlight` switched off until the player first enters this trigger; it never switches
// it off again.
class FlashlightTrigger : public Component {
 public:
  Ref<GameObject> flashlight;

  void OnCreate() override;
  void OnOverlapBegin(Collider& other) override;
};

}  // namespace shamble
