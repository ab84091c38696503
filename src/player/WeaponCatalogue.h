#pragma once

#include <cstdint>
#include <span>

namespace shamble {

// Which of the weapon's templates a gun fires and ejects, and which of its sounds it plays.
enum class GunProjectile { bullet_1, bolt_1, shot_1 };
enum class GunCasing { None, Case_1, Case_2 };
// The gun's picture: the sprite object of weaponSkin in a level (in its field order) and the
// entry of the main menu's GunSprites in the shop.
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

// One gun: what the shop shows and asks, and what it fires, before the weapon's multipliers.
struct GunRow {
  int32_t number;
  const char* name;  // the shop's English name, also the key of its translation
  int32_t price;     // the money that makes it yours (money is never spent)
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

inline constexpr int32_t kGunCount = 15;

// Every gun, in the shop's order; a row's index is its number.
std::span<const GunRow> GunTable();
// The row of gun `number`, or null: the shop offers 0 to kGunCount - 1.
const GunRow* FindGun(int32_t number);

}  // namespace shamble
