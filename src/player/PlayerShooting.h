#pragma once

#include <cstdint>
#include <string>

#include "platform/audio/SoundSource.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "state/WeaponState.h"

namespace shamble {

struct GunRow;

// The player's weapon. Its creation routine loads the selected gun from the catalogue into the
// class-wide statistics and this component's own values, applies the multipliers and fills the
// supply. Every frame it probes the space between player and muzzle, keeps the spread cone,
// counts down cooldown and reload, reads fire, reload, turret and mine inputs (keys and mouse in
// "Mouse" mode, the touch zones always) and fires projectiles and casings.
class PlayerShooting : public Component {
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
  void Tick() override;

  // One shot if the magazine, the aim, the cooldown and the reload allow it; the range lines show
  // from the first call on.
  void Shoot();
  // Ends a running burst and starts a reload when rounds are missing and in reserve.
  void Rld();
  void BulletSettings(GameObject& bul);
  void CaseSettings(GameObject& c);

  // The spread cone's half-angle in degrees and the movement unsteadiness (tests, the HUD).
  float range() const { return Range; }
  float stabil() const { return curStabil; }

 private:
  void WriteRow(const GunRow& row);
  void ProbePointBlank();
  void Steady(float dt);
  void ReloadStep(float dt);
  void KeyboardAndMouse();
  void Touches();
  void StartBurst();
  bool CanStartBurst() const;
  void FireVolley();
  void EjectCase();
  void PlaceTurret();
  void PlaceMine();
  void PlayOnce(const SoundRef& clip);
  void ReportMissingParts();
  void ShowRangeLines();
  void TurnRangeLines();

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
