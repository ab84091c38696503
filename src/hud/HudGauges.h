#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

namespace shamble {

// The level's gauges: every frame each image's fill shows one of the player's or the weapon's
// class-wide values. The fill styles (radial, horizontal, ...) are the scene's.
class HudGauges : public Component {
 public:
  Ref<Image> cooldown;
  Ref<Image> reload;
  Ref<Image> magazine;
  Ref<Image> HP;
  Ref<Image> Ammo;
  Ref<Image> Turret;
  Ref<Image> Mine;

  void OnCreate() override;
  void Tick() override;
};

}  // namespace shamble
