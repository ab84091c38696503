#pragma once

#include <cstdint>

namespace shamble {

// Which of the weapon's templates a gun fires and ejects, and which of its sounds it plays.
enum class GunProjectile { bullet_1, bolt_1, shot_1 };
enum class GunCasing { None, Case_1, Case_2 };
// The sprite objects of weaponSkin, in its field order.
enum class GunSprite {
  Pistol,
  AK,
  MG,
  Snipe,
  Shotgun,
  Crossbow,
  Shotgun2,
  Uzi,
  Famas,
  Rifle,
  RPG,
  Launcher,
  VSS,
  USAS,
  ASh
};

// One gun of the catalogue, before the weapon's multipliers.
struct GunRow {
  int32_t number;
  const char* shopName;
  // Class-wide statistics.
  float Damage;
  float ExplosionRange;
  float Bleeding;
  float BulletSpeed;
  float RateOfFire;
  int32_t Magazine;
  int32_t BurstFire;
  int32_t Ammo;
  float Reload;
  float weight;
  float repulsion;
  // The weapon component's own values.
  int32_t Volley;
  const char* ReloadType;
  float accuracy;
  float shoot_range;
  float destabilization;
  float aiming;
  float max_range;
  GunProjectile bullet;
  int32_t shoot;  // 1..8: shoot1 .. shoot8
  GunCasing casing;
  GunSprite sprite;
};

// The row of gun `number`, or null: the shop offers 0 to 14.
const GunRow* FindGun(int32_t number);

}  // namespace shamble
