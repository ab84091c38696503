#pragma once

#include <cstdint>

namespace shamble {

// The game's random numbers: one seeded generator of our own, so a seed gives the same game on
// every platform and standard library.
class Random {
 public:
  static void Seed(uint64_t seed);
  // An int in [min, max): the maximum is excluded; min when the range is empty.
  static int Between(int min, int max);
  // A float in [min, max]: both ends included.
  static float Between(float min, float max);
  // A float in [0, 1], both ends included.
  static float Value();
  static uint64_t NextBits();
};

}  // namespace shamble
