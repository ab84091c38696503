#pragma once

namespace shamble {

struct EnemyState {
  // Off (the V key): enemies stand still and ignore the player. Lasts the whole program.
  static inline bool playerDetected = true;
};

}  // namespace shamble
