#pragma once

#include <cstdint>

namespace shamble {

// Stored as a 32-bit int where it is stored at all.
enum class Difficulty : int32_t { Easy = 0, Normal = 1, Hard = 2 };

struct GameManagerState {
  Difficulty CurrentDifficulty = Difficulty::Normal;
  float DamageMultiplier = 1.0f;
  bool operator==(const GameManagerState&) const = default;
};

}  // namespace shamble
