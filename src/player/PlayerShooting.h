#pragma once

#include <cstdint>
#include <string>

#include "platform/audio/SoundSource.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "state/PlayerShootingState.h"

namespace shamble {

struct GunRow;

// The player's weapon. Its creation routine loads the selected gun from the catalogue into the
// class-wide statistics and this component's own values, applies the multipliers and fills the
// supply; firing and reloading build on these values.
class PlayerShooting : public Component, public PlayerShootingState {
 public:
  TemplateRef bullet_1;
  TemplateRef bolt_1;
  TemplateRef shot_1;
  TemplateRef Case_1;
  TemplateRef Case_2;
  TemplateRef Turret_1;
  TemplateRef Turret_2;
  TemplateRef Turret_3;
  TemplateRef Mine;
  Ref<GameObject> RangeLineLeft;
  Ref<GameObject> RangeLineRight;
  Ref<ParticleSystem> Flash;
  Ref<GameObject> ExtractorPoint;
  SoundRef reload;
  SoundRef OneReload;
  SoundRef shoot1;
  SoundRef shoot2;
  SoundRef shoot3;
  SoundRef shoot4;
  SoundRef shoot5;
  SoundRef shoot6;
  SoundRef shoot7;
  SoundRef shoot8;
  SoundRef SelectedShoot;
  TemplateRef SelectedBullet;
  TemplateRef SelectedCase;
  int32_t Volley = 0;
  std::string ReloadType;
  float accuracy = 0.0f;
  float shoot_range = 0.0f;
  float destabilization = 0.0f;
  float aiming = 0.0f;
  float max_range = 0.0f;

  void OnCreate() override;

 private:
  void WriteRow(const GunRow& row);

  Ref<SoundSource> audio;
  float GlobalReload = 1.0f;
  float GlobalWeight = 0.5f;
  float GlobalRepulsion = 2.0f;
  float GlobalAccuracy = 0.5f;
  float GlobalShoot_range = 2.0f;
  float GlobalDestabilization = 0.5f;
  float GlobalAiming = 2.0f;
  float GlobalMax_range = 1.0f;
  float Range = 0.0f;
  float curStabil = 0.0f;
};

}  // namespace shamble
