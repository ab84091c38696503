#include "world/Enemy.h"

#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/PhysicsWorld.h"
#include "state/FinishState.h"
#include "state/GameManagerState.h"
#include "state/GameState.h"
#include "state/Layers.h"
#include "state/MainMenuState.h"
#include "state/Money.h"
#include "state/PlayerState.h"
#include "state/Tags.h"
#include "world/Bullet.h"

namespace shamble {

namespace {

constexpr float kSightRange = 6.0f;
constexpr uint32_t kSightMask = layer::kWallsAndPlayer;
constexpr float kArrival = 0.1f;
constexpr float kLargeHit = 20.0f;  // damage from which a hit leaves the large decal

Vector3 OnPlane(Vector3 p) { return {p.x, p.y, 0.0f}; }

}  // namespace

void Enemy::OnCreate() {
  if (Game().gameManager.CurrentDifficulty == Difficulty::Easy) {
    HP *= 0.75f;
  } else if (Game().gameManager.CurrentDifficulty == Difficulty::Hard) {
    HP *= 1.5f;
  }
  curHP = HP;
  audio = Get<SoundSource>();

  // Scene errors are reported once here; the steps that need a missing piece skip it.
  const std::string who = "Enemy \"" + gameObject().name() + "\": ";
  if (!Body) Log::Error(who + "Body is not set; the enemy cannot move");
  if (!(HP > 0.0f)) Log::Error(who + "HP must be above 0");
  if (!HPMarker) Log::Error(who + "HPMarker is not set");
  if (!BleedMarker) Log::Error(who + "BleedMarker is not set");
  const struct {
    const TemplateRef* tmpl;
    const char* field;
  } templates[] = {
      {&Blood1, "Blood1"}, {&Blood2, "Blood2"}, {&BloodDead, "BloodDead"}, {&BloodParticle, "BloodParticle"}};
  for (const auto& t : templates) {
    if (!*t.tmpl) Log::Error(who + t.field + " is not set");
  }
  if (rifleman) {
    if (!bullet) Log::Error(who + "bullet is not set; the rifleman cannot fire");
    if (!ShootPoint) Log::Error(who + "ShootPoint is not set; the rifleman cannot fire");
    if (!audio) Log::Error(who + "no sound source for the shot");
  }
}

void Enemy::Tick() {
  const float dt = Time::FrameSeconds();
  FlipDetectionOnV();
  if (!Game().enemies.playerDetected) return;
  if (rifleman) RiflemanTimers(dt);
  Bleed(dt);
  if (curHP <= 0.0f) Death();  // the rest of the frame still runs
  if (follow && Vector2::Distance(transform().position().XY(), PlayerLastPos) <= kArrival) follow = false;
  Target = world().FindTagged(Tags::kPlayer);
  Look();
}

void Enemy::FlipDetectionOnV() {
  if (!Input::Pressed(Key::V)) return;
  if (Game().enemies.playerDetectedFlipFrame == Time::FrameCount())
    return;  // another enemy flipped it already
  Game().enemies.playerDetectedFlipFrame = Time::FrameCount();
  Game().enemies.playerDetected = !Game().enemies.playerDetected;
}

// Both count on below zero; the whole magazine returns at once when the reload is over.
void Enemy::RiflemanTimers(float dt) {
  curRateOfFire -= dt;
  curReload -= dt;
  if (curReload <= 0.0f && curMagazine <= 0) curMagazine = Magazine;
}

// Bleeding fades by 1 a second and hurts, at its own value a second, only above half its cap.
void Enemy::Bleed(float dt) {
  if (Bleeding > 0.0f) {
    Bleeding -= dt;
  } else {
    Bleeding = 0.0f;
  }
  GameObject* marker = BleedMarker.Get();
  if (Bleeding > 0.5f * maxBleeding) {
    curHP -= Bleeding * dt;
    if (marker) marker->SetActive(true);
    HPcolor();
  } else if (marker) {
    marker->SetActive(false);
  }
}

void Enemy::Look() {
  const Vector2 from = transform().position().XY();
  PhysicsWorld* physics = PhysicsWorld::Current();
  const auto found = physics ? physics->CastRay(from, ThePlayer().Player_Pos - from, kSightRange, kSightMask)
                             : std::optional<RayHit>{};
  hit = found ? Ref<GameObject>(found->gameObject) : Ref<GameObject>{};
  GameObject* met = hit.Get();
  if (!met) return;  // nothing in range: heading and follow stay as they are
  if (met->HasTag(Tags::kWall)) {
    if (follow) TurnTowards(PlayerLastPos);
    return;
  }
  GameObject* target = Target.Get();
  if (!target) return;  // a level without the player: nothing to turn to
  const Vector3 at = target->transform().position();
  if (!TurnTowards(at)) return;
  PlayerLastPos = at.XY();
  follow = true;
  if (rifleman) Fire();
}

bool Enemy::TurnTowards(Vector3 point) {
  const Vector3 v = point - transform().position();
  if (v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f) return false;
  transform().SetRotation(Quaternion::EulerZ(std::atan2(-v.x, v.y) * kTurnDegreesPerRadian + 90.0f));
  return true;
}

void Enemy::Fire() {
  if (curRateOfFire > 0.0f || curMagazine < 1) return;
  GameObject* muzzle = ShootPoint.Get();
  if (!bullet || !muzzle) return;  // reported at creation
  // A rifleman that bled to death this frame still fires, but its object is already on its way
  // out and its source can play nothing: the last shot is silent rather than a warning.
  SoundSource* source = died ? nullptr : audio.Get();
  if (source) source->PlayOneShot(shoot, Game().mainMenu.volume);
  const float a = transform().eulerZ();
  const auto r = static_cast<float>(Random::Between(-2, 2));
  world().Spawn(*bullet.Get(), muzzle->transform().position(), Quaternion::EulerZ(a + r));
  curRateOfFire = RateOfFire;
  curMagazine -= 1;
  if (curMagazine <= 0) curReload = Reload;
}

void Enemy::PhysicsTick() {
  if (!Game().enemies.playerDetected) return;
  shamble::Body* body = Body.Get();
  if (!body) return;
  GameObject* seen = hit.Get();
  if (seen && seen->HasTag(Tags::kPlayer))
    body->AddForce({Speed * HealthFraction(), 0.0f}, ForceSpace::Local);
  if (follow) body->AddForce({0.5f * Speed, 0.0f}, ForceSpace::Local);
}

void Enemy::OnOverlapBegin(Collider& other) {
  if (!Game().enemies.playerDetected) return;  // projectiles pass
  if (other.gameObject().HasTag(Tags::kBullet)) TakeHit(other.gameObject());
}

void Enemy::TakeHit(GameObject& projectile) {
  Bullet* shot = projectile.Get<Bullet>();
  if (!shot) {
    Log::Error("Enemy \"" + gameObject().name() + "\": \"" + projectile.name() +
               "\" is tagged Bullet but has no Bullet");
    return;
  }
  if (shot->explosionRange != 0.0f) return;  // explosive ones hurt through their blast only
  const Vector3 at = OnPlane(projectile.transform().position());
  const float a = projectile.transform().eulerZ();
  Spawn(BloodParticle, at, a + 180.0f);
  if (curHP >= shot->damage) {
    world().Destroy(&projectile);
    curHP -= shot->damage;
    Bleeding += shot->damage * 0.1f * shot->bleeding;
    if (Bleeding > maxBleeding) Bleeding = maxBleeding;
  } else {
    // More than the enemy has left: the rest flies on to the next one.
    shot->damage -= curHP;
    curHP = 0.0f;
  }
  const float r = static_cast<float>(Random::Between(-15, 15));
  Spawn(shot->damage < kLargeHit ? Blood1 : Blood2, at, a + r + 180.0f);
  if (shamble::Body* body = Body.Get())
    body->AddForce(projectile.transform().right().XY().Normalized() * shot->repulsion);
  HPcolor();
}

void Enemy::OnContactBegin(Contact& collision) { ContactDamage(collision); }
void Enemy::OnContactHeld(Contact& collision) { ContactDamage(collision); }

void Enemy::ContactDamage(const Contact& collision) {
  if (!Game().enemies.playerDetected || !collision.gameObject || !collision.gameObject->HasTag(Tags::kPlayer))
    return;
  ThePlayer().curHP -= Game().gameManager.DamageMultiplier;
  ThePlayer().delayTimer = ThePlayer().delay;  // pauses the player's regeneration
}

void Enemy::HPcolor() {
  Sprite* marker = HPMarker.Get();
  if (!marker) return;  // reported at creation
  // Clamped, so a blast that takes the health far below zero still gives opaque red.
  const float a = Clamp01(HealthFraction());
  marker->color = {a > 0.5f ? 2.0f - 2.0f * a : 1.0f, a > 0.5f ? 1.0f : 2.0f * a, 0.0f, 1.0f - a};
}

void Enemy::Death() {
  if (curHP > 0.0f || died) return;
  // Once only: a blast and this enemy's own tick, or two blasts, may both call it before the
  // removal takes effect, and one kill must count and pay once.
  died = true;
  world().Destroy(&gameObject());
  Spawn(BloodDead, OnPlane(transform().position()), transform().eulerZ());
  Game().finish.currentKills += 1;
  Game().mainMenu.MONEY =
      SaturatingAdd(Game().mainMenu.MONEY, reward);  // stored later, by the exit or the player's death
}

void Enemy::Spawn(const TemplateRef& which, Vector3 at, float degrees) {
  if (which) world().Spawn(*which.Get(), at, Quaternion::EulerZ(degrees));  // missing: reported at creation
}

}  // namespace shamble
