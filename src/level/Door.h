#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"

namespace shamble {

// A sliding door: once its trigger object is gone and the player has carried the matching pass
// card, its leaves slide open while the player is near and shut again when the player leaves.
class Door : public Component {
 public:
  Ref<GameObject> trigger;  // shut while this object exists; unset: no wait
  std::string Pass;         // "Red", "Blue", "Green", or empty for none
  float openingSpeed = 1.0f;
  float dist = 1.5f;      // open while the player is closer; 0: at any distance
  Ref<GameObject> door1;  // its local x in the scene is the fully open position
  Ref<GameObject> door2;
  Ref<Sprite> PassColor;
  Ref<GameObject> L1;  // hidden once unlocked with its trigger gone
  Ref<GameObject> L2;  // shown then

  void OnCreate() override;
  void Tick() override;

  bool unlocked() const { return PassAccess; }
  float slideLength() const { return openingDist; }

 private:
  void Unlock();
  void Slide(float step);

  float openingDist = 0.0f;
  bool PassAccess = false;
};

}  // namespace shamble
