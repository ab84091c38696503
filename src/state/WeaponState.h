#pragma once

#include <cstdint>
#include <string>

namespace shamble {

// One player's weapon: the selected gun, its running statistics and the player's supply. Survives
// scene loads; the weapon rewrites the statistics from the catalogue at every level start.
struct WeaponState {
  int32_t GUN = 0;
  std::string PointBlank;  // "Wall", "Enemy" or ""
  float Damage = 0.0f;
  float ExplosionRange = 0.0f;
  float Bleeding = 0.0f;
  float BulletSpeed = 0.0f;
  float RateOfFire = 0.0f;
  int32_t Magazine = 0;
  int32_t BurstFire = 0;
  int32_t Ammo = 0;
  float Reload = 0.0f;
  float weight = 0.0f;
  float repulsion = 0.0f;
  float curRateOfFire = 0.0f;
  int32_t curMagazine = 0;
  int32_t curBurstFire = 0;
  int32_t curAmmo = 0;
  float curReload = 0.0f;
  bool turret = true;
  int32_t mines = 3;
  int32_t curmines = 0;
  bool operator==(const WeaponState&) const = default;
};

}  // namespace shamble
