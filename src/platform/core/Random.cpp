#include "platform/core/Random.h"

namespace shamble {

namespace {

// xoshiro256** seeded through splitmix64: fast, well distributed, and the same everywhere.
struct State {
  uint64_t s[4];
};

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

State Seeded(uint64_t seed) {
  State st{};
  for (uint64_t& word : st.s) word = SplitMix(seed);
  return st;
}

State& Generator() {
  static State state = Seeded(0);
  return state;
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::Seed(uint64_t seed) { Generator() = Seeded(seed); }

uint64_t Random::NextBits() {
  uint64_t* s = Generator().s;
  const uint64_t result = Rotl(s[1] * 5, 7) * 9;
  const uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 45);
  return result;
}

int Random::Between(int min, int max) {
  if (max <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
  // Multiply-shift maps 32 random bits onto the span without a modulo's bias towards small values
  // beyond 2^-32.
  const uint64_t pick = ((NextBits() >> 32) * span) >> 32;
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(pick));
}

float Random::Value() {
  // 24 bits over 2^24 - 1 reaches 1.0 exactly, so both ends are included.
  return static_cast<float>(NextBits() >> 40) / static_cast<float>((1u << 24) - 1u);
}

float Random::Between(float min, float max) {
  float t = Value();
  float v = min + (max - min) * t;
  // Rounding must not step outside the range.
  if (min <= max) return v < min ? min : (v > max ? max : v);
  return v < max ? max : (v > min ? min : v);
}

}  // namespace shamble
