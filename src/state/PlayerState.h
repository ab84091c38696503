#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "state/AimState.h"
#include "state/WeaponState.h"

namespace shamble {

// One player's own values: what the aiming, weapon, HUD, enemies, doors and the exit read of that
// player without a reference to it. Owned by the program's state rather than by the player's
// object, so it survives scene loads (the health a blast lowered, the pass cards, the heading).
// Its own fields are the data's "Player.*".
struct PlayerState {
  Vector2 Player_Pos{};
  bool go = false;  // movement input seen in this frame tick
  std::vector<std::string> PassCards;
  float Move_Angle = 0.0f;  // degrees from up, counter-clockwise
  float speed = 2.3f;
  float HP = 150.0f;   // maximum health
  float delay = 1.0f;  // regeneration pause after a contact hit
  float curHP = 0.0f;
  float delayTimer = 0.0f;
  // Kept for the save file's sake; no behaviour consults them.
  int32_t maxMines = 3;
  int32_t maxTurrets = 1;
  int32_t remainingMines = 3;
  int32_t remainingTurrets = 1;

  WeaponState weapon;  // "PlayerShooting.*"
  AimState aim;        // "PlayerAIM.*"

  bool operator==(const PlayerState&) const = default;
};

}  // namespace shamble
