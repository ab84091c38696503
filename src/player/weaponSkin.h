#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace shamble {

// Shows the sprite object of the selected gun; the scene keeps all fifteen hidden.
class weaponSkin : public Component {
 public:
  Ref<GameObject> Pistol;
  Ref<GameObject> AK;
  Ref<GameObject> MG;
  Ref<GameObject> Snipe;
  Ref<GameObject> Shotgun;
  Ref<GameObject> Crossbow;
  Ref<GameObject> Shotgun2;
  Ref<GameObject> Uzi;
  Ref<GameObject> Famas;
  Ref<GameObject> Rifle;
  Ref<GameObject> RPG;
  Ref<GameObject> Launcher;
  Ref<GameObject> VSS;
  Ref<GameObject> USAS;
  Ref<GameObject> ASh;

  void OnCreate() override;
};

}  // namespace shamble
