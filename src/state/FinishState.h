#pragma once

#include <cstdint>

namespace shamble {

struct FinishState {
  static inline int32_t currentKills = 0;  // kills in the current level
};

}  // namespace shamble
