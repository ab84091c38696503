#pragma once

#include <cstdint>

#include "platform/audio/SoundSource.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/physics/Body.h"
#include "platform/render/Sprite.h"
#include "state/EnemyState.h"

namespace shamble {

class Collider;
class Contact;

// A hostile unit: a melee zombie, or with `rifleman` a shooter. It looks for the player along a
// ray, turns to it and chases it with a force that shrinks with its health, heads for the last
// place it saw the player, hurts by touching, fires if it is a rifleman, takes hits, bleeds and
// dies leaving a corpse, a kill and its reward.
class Enemy : public Component {
 public:
  Ref<shamble::Body> Body;
  float HP = 0.0f;  // maximum health; scaled by the difficulty at creation
  float Speed = 0.0f;
  int32_t reward = 0;
  bool rifleman = false;
  TemplateRef bullet;
  Ref<GameObject> ShootPoint;
  float RateOfFire = 0.5f;
  int32_t Magazine = 5;
  float Reload = 1.0f;
  SoundRef shoot;
  TemplateRef Blood1;  // small decal
  TemplateRef Blood2;  // large decal, for hits of 20 or more
  TemplateRef BloodDead;
  Ref<GameObject> BleedMarker;
  Ref<Sprite> HPMarker;
  TemplateRef BloodParticle;
  float curHP = 0.0f;

  void OnCreate() override;
  void Tick() override;
  void PhysicsTick() override;
  void OnOverlapBegin(Collider& other) override;
  // Contact damage on every physics tick of a contact, the first one included.
  void OnContactBegin(Contact& collision) override;
  void OnContactHeld(Contact& collision) override;

  // Recolours HPMarker: invisible green at full health, half-transparent yellow at half, opaque
  // red at none.
  void HPcolor();
  // At curHP 0 or below: removes the enemy, leaves the corpse, counts the kill and pays the
  // reward, once however often it is called before the removal takes effect.
  void Death();

  // Working state, read-only, for tests and the developer tools.
  bool following() const { return follow; }
  Vector2 lastSeenPlayer() const { return PlayerLastPos; }
  float bleeding() const { return Bleeding; }
  int32_t shotsLeft() const { return curMagazine; }
  float reloadLeft() const { return curReload; }
  float cooldownLeft() const { return curRateOfFire; }
  GameObject* sightHit() const { return hit.Get(); }
  bool dead() const { return died; }

 private:
  void FlipDetectionOnV();
  void RiflemanTimers(float dt);
  void Bleed(float dt);
  void Look();
  bool TurnTowards(Vector3 point);
  void Fire();
  void TakeHit(GameObject& projectile);
  void ContactDamage(const Contact& collision);
  void Spawn(const TemplateRef& which, Vector3 at, float degrees);
  float HealthFraction() const { return HP > 0.0f ? curHP / HP : 0.0f; }

  Ref<GameObject> Target;
  Vector2 PlayerLastPos{};
  bool follow = false;
  float curRateOfFire = 0.0f;
  int32_t curMagazine = 5;
  float curReload = 0.0f;
  Ref<SoundSource> audio;
  Ref<GameObject> hit;  // the first object the last sight ray met; a handle, so it cannot dangle
  float Bleeding = 0.0f;
  float maxBleeding = 10.0f;
  bool died = false;
};

}  // namespace shamble
