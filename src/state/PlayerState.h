#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace shamble {

// What the aiming, weapon, HUD, enemies, doors and the exit read of the player without a
// reference to it. Survives scene loads.
struct PlayerState {
  static inline Vector2 Player_Pos{};
  static inline bool go = false;  // movement input seen in this frame tick
  static inline std::vector<std::string> PassCards;
  static inline float Move_Angle = 0.0f;  // degrees from up, counter-clockwise
  static inline float speed = 2.3f;
  static inline float HP = 150.0f;   // maximum health
  static inline float delay = 1.0f;  // regeneration pause after a contact hit
  static inline float curHP = 0.0f;
  static inline float delayTimer = 0.0f;
  // Kept for the save file's sake; no behaviour consults them.
  static inline int32_t maxMines = 3;
  static inline int32_t maxTurrets = 1;
  static inline int32_t remainingMines = 3;
  static inline int32_t remainingTurrets = 1;
};

}  // namespace shamble
