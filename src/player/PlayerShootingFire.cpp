// Firing, reloading and placing: what the weapon's frame and its inputs call.
#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "player/PlayerShooting.h"
#include "state/GameState.h"
#include "state/MainMenuState.h"
#include "state/PlayerState.h"
#include "state/Tags.h"
#include "world/Bullet.h"

namespace shamble {

namespace {

constexpr float kMineAhead = 0.25f;  // a mine lies just in front of the muzzle

}  // namespace

void PlayerShooting::Shoot() {
  WeaponState& weapon = ThePlayer().weapon;
  ShowRangeLines();
  const bool freeMuzzle =
      Game().mainMenu.ControlMode == ControlMode::Mouse && weapon.PointBlank != Tags::kWall;
  const bool aimed = freeMuzzle || ThePlayer().aim.HasTarget;
  const bool oneByOne = ReloadType == "one";
  if (weapon.curMagazine <= 0 || !aimed || weapon.curRateOfFire > 0.0f ||
      !(oneByOne || weapon.curReload <= 0.0f))
    return;
  if (oneByOne && weapon.curReload > 0.0f) weapon.curReload = 0.0f;  // firing cuts a one-by-one reload short
  PlayOnce(SelectedShoot);
  FireVolley();
  EjectCase();
  if (weapon.GUN != 4 && Flash) Flash->Play();  // the crossbow has no muzzle flash
  weapon.curRateOfFire = weapon.RateOfFire;
  weapon.curMagazine -= 1;
  weapon.curBurstFire -= 1;
  Range = std::min(Range + shoot_range, accuracy + max_range);
  if (weapon.curMagazine <= 0 && weapon.curReload <= 0.0f && weapon.curAmmo >= 1) {
    weapon.curBurstFire = 0;
    // A round-by-round reload waits for the cooldown of the last shot as well.
    weapon.curReload = weapon.Reload + (oneByOne ? weapon.RateOfFire : 0.0f);
    PlayOnce(reload);
  }
}

void PlayerShooting::Rld() {
  WeaponState& weapon = ThePlayer().weapon;
  weapon.curBurstFire = 0;
  if (weapon.curMagazine < weapon.Magazine && weapon.curAmmo >= 1 && weapon.curReload <= 0.0f) {
    PlayOnce(reload);
    weapon.curReload = weapon.Reload;
  }
}

// One projectile goes anywhere inside the cone; a volley fans out evenly from edge to edge.
void PlayerShooting::FireVolley() {
  const Template* bullet = SelectedBullet.Get();
  if (!bullet || Volley <= 0) return;
  const Vector3 muzzle = transform().position();
  const float a = transform().eulerZ();
  auto fire = [&](float degrees) {
    GameObject* bul = world().Spawn(*bullet, {muzzle.x, muzzle.y, 0.0f}, Quaternion::EulerZ(a + degrees));
    if (bul) BulletSettings(*bul);
  };
  if (Volley == 1) {
    fire(Random::Between(-Range, Range));
    return;
  }
  const float step = 2.0f * Range / static_cast<float>(Volley - 1);
  for (int32_t i = 0; i < Volley; ++i) fire(step * static_cast<float>(i) - Range);
}

void PlayerShooting::EjectCase() {
  const Template* casing = SelectedCase.Get();
  if (!casing) return;  // guns without casings
  GameObject* extractor = ExtractorPoint.Get();
  if (!extractor) return;  // reported at creation
  const Vector3 at = extractor->transform().position();
  const float e = extractor->transform().eulerZ();
  const auto r = static_cast<float>(Random::Between(-15, 15));
  GameObject* c = world().Spawn(*casing, {at.x, at.y, 0.0f}, Quaternion::EulerZ(e + r));
  if (c) CaseSettings(*c);
}

void PlayerShooting::BulletSettings(GameObject& bul) {
  WeaponState& weapon = ThePlayer().weapon;
  Bullet* bullet = bul.Get<Bullet>();
  if (!bullet) {
    Log::Error("PlayerShooting: the projectile \"" + bul.name() + "\" has no Bullet; it carries no damage");
    return;
  }
  bullet->damage = weapon.Damage;
  bullet->explosionRange = weapon.ExplosionRange;
  bullet->bleeding = weapon.Bleeding;
  bullet->speed = weapon.BulletSpeed;
  bullet->repulsion = weapon.repulsion;
}

// A casing thrown against an enemy at the muzzle would bounce back into the player's face.
void PlayerShooting::CaseSettings(GameObject& c) {
  if (ThePlayer().weapon.PointBlank != Tags::kEnemy) return;
  if (BoxCollider* box = c.Get<BoxCollider>()) box->SetIsTrigger(true);
}

// A placement that cannot be made keeps the supply: nothing is spent on a missing template.
void PlayerShooting::PlaceTurret() {
  const Template* made = Turret_1.Get();
  if (!made) {
    Log::Error("PlayerShooting \"" + gameObject().name() + "\": Turret_1 is not set; no turret is placed");
    return;
  }
  const Vector2 at = ThePlayer().Player_Pos;
  if (!world().Spawn(*made, {at.x, at.y, 0.0f}, Quaternion::Identity())) return;
  ThePlayer().weapon.turret = false;
}

void PlayerShooting::PlaceMine() {
  const Template* made = Mine.Get();
  if (!made) {
    Log::Error("PlayerShooting \"" + gameObject().name() + "\": Mine is not set; no mine is placed");
    return;
  }
  const Vector3 at = transform().position() + transform().right() * kMineAhead;
  if (!world().Spawn(*made, {at.x, at.y, 0.0f}, Quaternion::Identity())) return;
  ThePlayer().weapon.curmines -= 1;
}

void PlayerShooting::PlayOnce(const SoundRef& clip) {
  if (clip.empty()) return;  // a sound the scene left out stays silent
  SoundSource* source = audio.Get();
  if (!source) return;  // reported at creation
  source->PlayOneShot(clip, Game().mainMenu.volume);
}

void PlayerShooting::ShowRangeLines() {
  if (GameObject* left = RangeLineLeft.Get()) left->SetActive(true);
  if (GameObject* right = RangeLineRight.Get()) right->SetActive(true);
}

}  // namespace shamble
