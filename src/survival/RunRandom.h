#pragma once

#include <cstdint>

namespace shamble::survival {

// SplitMix64: a tiny generator of the survival mode's own, so a wave is a pure function of its
// inputs and planning one never moves the game's shared random stream (which replays rely on).
class RunRandom {
 public:
  explicit constexpr RunRandom(std::uint64_t seed) : state_(seed) {}

  constexpr std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // 0 .. count - 1; 0 when count is 0. The modulo's bias is below 2^-40 for the game's counts.
  constexpr std::uint32_t Below(std::uint32_t count) {
    return count == 0 ? 0 : static_cast<std::uint32_t>(Next() % count);
  }

  // [0, 1) with 24 bits, exactly representable as a float.
  constexpr float Unit() { return static_cast<float>(Next() >> 40) / 16777216.0f; }

 private:
  std::uint64_t state_;
};

// One step of SplitMix64's mixing, for turning a few numbers into a well-spread seed.
constexpr std::uint64_t MixSeed(std::uint64_t value) { return RunRandom(value).Next(); }

}  // namespace shamble::survival
