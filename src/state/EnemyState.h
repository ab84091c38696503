#pragma once

#include <cstdint>

namespace shamble {

struct EnemyState {
  // Off (the V key): enemies stand still and ignore the player. Lasts the whole program.
  bool playerDetected = true;
  // The frame in which some enemy flipped playerDetected, so one V press flips it once however
  // many enemies see the key.
  int64_t playerDetectedFlipFrame = -1;
  bool operator==(const EnemyState&) const = default;
};

}  // namespace shamble
