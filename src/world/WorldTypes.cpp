/*
 * Gives the world's component types their names in the type registry and ties each key to a C++
 * member. RegisterWorldTypes is the way in; it adds Enemy's class-wide field and then calls the
 * three helpers, which are local to this source file. The key strings are separate from the member
 * names: renaming a member leaves its key as it was, and a mistyped key still compiles.
 */
#include "world/WorldTypes.h"

#include "platform/data/TypeRegistry.h"
#include "state/GameState.h"
#include "world/Blinking.h"
#include "world/Bullet.h"
#include "world/Case.h"
#include "world/Delete.h"
#include "world/DeviceBoxManager.h"
#include "world/Enemy.h"
#include "world/Explosion.h"
#include "world/Fade.h"
#include "world/Mine.h"
#include "world/PassCard.h"
#include "world/Turret.h"

namespace shamble {

namespace {

void RegisterWorld(TypeRegistry& r) {
  r.Add<PassCard>("PassCard").Field("Pass", &PassCard::Pass);
  r.Add<DeviceBoxManager>("DeviceBoxManager")
      .Field("maxMines", &DeviceBoxManager::maxMines)
      .Field("maxTurrets", &DeviceBoxManager::maxTurrets)
      .Field("remainingMines", &DeviceBoxManager::remainingMines)
      .Field("remainingTurrets", &DeviceBoxManager::remainingTurrets);
}

void RegisterCombat(TypeRegistry& r) {
  // At namespace level Bullet and Explosion name the classes; &Bullet::Explosion is a field that
  // shares the second name.
  r.Add<Bullet>("Bullet")
      .Field("damage", &Bullet::damage)
      .Field("bleeding", &Bullet::bleeding)
      .Field("speed", &Bullet::speed)
      .Field("repulsion", &Bullet::repulsion)
      .Field("lifetime", &Bullet::lifetime)
      .Field("explosionRange", &Bullet::explosionRange)
      .Field("DestroyParticle", &Bullet::DestroyParticle)
      .Field("Explosion", &Bullet::Explosion);
  // Detonate overwrites all three on the blast it creates, so values set in the template do not
  // last there.
  r.Add<Explosion>("Explosion")
      .Field("damage", &Explosion::damage)
      .Field("explosionRange", &Explosion::explosionRange)
      .Field("repulsion", &Explosion::repulsion);
  r.Add<Mine>("Mine")
      .Field("damage", &Mine::damage)
      .Field("explosionRange", &Mine::explosionRange)
      .Field("repulsion", &Mine::repulsion)
      .Field("Explosion", &Mine::Explosion);
  // playerDetected is not in this chain because it belongs to the class as a whole;
  // RegisterWorldTypes adds it with Static.
  r.Add<Enemy>("Enemy")
      .Field("Body", &Enemy::Body)
      .Field("HP", &Enemy::HP)
      .Field("Speed", &Enemy::Speed)
      .Field("reward", &Enemy::reward)
      .Field("rifleman", &Enemy::rifleman)
      .Field("bullet", &Enemy::bullet)
      .Field("ShootPoint", &Enemy::ShootPoint)
      .Field("RateOfFire", &Enemy::RateOfFire)
      .Field("Magazine", &Enemy::Magazine)
      .Field("Reload", &Enemy::Reload)
      .Field("shoot", &Enemy::shoot)
      .Field("Blood1", &Enemy::Blood1)
      .Field("Blood2", &Enemy::Blood2)
      .Field("BloodDead", &Enemy::BloodDead)
      .Field("BleedMarker", &Enemy::BleedMarker)
      .Field("HPMarker", &Enemy::HPMarker)
      .Field("BloodParticle", &Enemy::BloodParticle)
      .Field("curHP", &Enemy::curHP);
  // The private working state, such as cur_cooldown, has no key. Fire counts ammo down, so that
  // field shows the volleys left, not the number the turret began with.
  r.Add<Turret>("Turret")
      .Field("maxdist", &Turret::maxdist)
      .Field("Marker", &Turret::Marker)
      .Field("cooldown", &Turret::cooldown)
      .Field("ammo", &Turret::ammo)
      .Field("accuracy", &Turret::accuracy)
      .Field("shoot", &Turret::shoot)
      .Field("shootpoint_1", &Turret::shootpoint_1)
      .Field("shootpoint_2", &Turret::shootpoint_2)
      .Field("Bullet", &Turret::Bullet)
      .Field("Damage", &Turret::Damage)
      .Field("Bleeding", &Turret::Bleeding)
      .Field("Speed", &Turret::Speed)
      .Field("Repulsion", &Turret::Repulsion);
}

void RegisterEffects(TypeRegistry& r) {
  r.Add<Case>("Case")
      .Field("lifetime", &Case::lifetime)
      .Field("flytime", &Case::flytime)
      .Field("speed", &Case::speed);
  r.Add<Delete>("Delete").Field("timer", &Delete::timer);
  // speed and wait are in Fade's own units: a wait of 2 lasts six seconds, and a speed of 2 fades
  // in 1.5.
  r.Add<Fade>("Fade")
      .Field("sprite", &Fade::sprite)
      .Field("speed", &Fade::speed)
      .Field("wait", &Fade::wait)
      .Field("destroy", &Fade::destroy);
  r.Add<Blinking>("Blinking").Field("go", &Blinking::go).Field("time", &Blinking::time);
}

}  // namespace

void RegisterWorldTypes(TypeRegistry& registry) {
  // The value lives in GameState, reached through its enemies part, and not in an Enemy object.
  registry.Static("Enemy.playerDetected", GameField(&GameState::enemies, &EnemyState::playerDetected));
  RegisterWorld(registry);
  RegisterCombat(registry);
  RegisterEffects(registry);
}

}  // namespace shamble
