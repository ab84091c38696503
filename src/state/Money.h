#pragma once

#include <cstdint>
#include <limits>

namespace shamble {

// Every addition to the money goes through here: a long session of kills, pick-ups and rewards
// must stop at the largest amount rather than wrap round to a negative balance.
inline int32_t SaturatingAdd(int32_t money, int32_t amount) {
  const int64_t sum = static_cast<int64_t>(money) + amount;
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

}  // namespace shamble
