#pragma once

#include <cstdint>
#include <optional>

#include "platform/audio/SoundSource.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/RayHit.h"
#include "world/TargetSearch.h"

namespace shamble {

// The automatic gun the player places: turns to the nearest enemy it can see in range, marks it,
// and fires a volley from one or two muzzles whenever its cooldown is over and ammunition is
// left. Its projectiles carry its own damage, bleeding, speed and push. Out of ammunition it
// stays, tracks and marks.
class Turret : public Component {
 public:
  float maxdist = 10.0f;
  Ref<GameObject> Marker;
  float cooldown = 0.0f;
  int32_t ammo = 0;       // volleys left, one or two projectiles each
  float accuracy = 0.0f;  // degrees either side of the heading
  SoundRef shoot;
  Ref<GameObject> shootpoint_1;  // unset: the turret's own position
  Ref<GameObject> shootpoint_2;  // optional
  TemplateRef Bullet;
  float Damage = 0.0f;
  float Bleeding = 0.0f;
  float Speed = 0.0f;
  float Repulsion = 0.0f;

  void OnCreate() override;
  void Tick() override;
  void LateTick() override;

  // One projectile from the muzzle `pos`, along the turret's heading within the spread.
  void Shoot(GameObject& pos);

  // Working state, read-only, for tests and the developer tools.
  GameObject* target() const { return nearest.Get(); }
  bool hasTarget() const { return HasTarget; }
  float cooldownLeft() const { return cur_cooldown; }

 private:
  void Search();
  bool Aim();
  void Fire();

  float mindist = TargetSearch::kNoTarget;
  Ref<GameObject> nearest;
  bool HasTarget = false;
  std::optional<RayHit> hit;
  float cur_cooldown = 0.0f;
  Ref<SoundSource> audio;
  TargetSearch search;
};

}  // namespace shamble
