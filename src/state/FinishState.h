#pragma once

#include <cstdint>

namespace shamble {

struct FinishState {
  int32_t currentKills = 0;  // kills in the current level
  bool operator==(const FinishState&) const = default;
};

}  // namespace shamble
