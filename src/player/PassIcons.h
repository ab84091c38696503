#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace shamble {

// Hands the HUD's pass-card icons to the level's player, which shows them as cards are picked
// up. The HUD comes as its own template, so the player's scene cannot name these icons itself.
class PassIcons : public Component {
 public:
  Ref<GameObject> Pass1;  // "Red"
  Ref<GameObject> Pass2;  // "Blue"
  Ref<GameObject> Pass3;  // "Green"

  void OnCreate() override;
};

}  // namespace shamble
