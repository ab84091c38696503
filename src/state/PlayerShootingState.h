#pragma once

#include <cstdint>
#include <string>

namespace shamble {

// The selected gun, its running statistics and the player's supply. Survives scene loads; the
// weapon rewrites the statistics from the catalogue at every level start.
struct PlayerShootingState {
  static inline int32_t GUN = 0;
  static inline std::string PointBlank;  // "Wall", "Enemy" or ""
  static inline float Damage = 0.0f;
  static inline float ExplosionRange = 0.0f;
  static inline float Bleeding = 0.0f;
  static inline float BulletSpeed = 0.0f;
  static inline float RateOfFire = 0.0f;
  static inline int32_t Magazine = 0;
  static inline int32_t BurstFire = 0;
  static inline int32_t Ammo = 0;
  static inline float Reload = 0.0f;
  static inline float weight = 0.0f;
  static inline float repulsion = 0.0f;
  static inline float curRateOfFire = 0.0f;
  static inline int32_t curMagazine = 0;
  static inline int32_t curBurstFire = 0;
  static inline int32_t curAmmo = 0;
  static inline float curReload = 0.0f;
  static inline bool turret = true;
  static inline int32_t mines = 3;
  static inline int32_t curmines = 0;
};

}  // namespace shamble
