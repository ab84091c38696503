#pragma once

#include <cstdint>

namespace shamble {

// What the interstitial's policy remembers across visits to the main menu.
struct AdsManagerState {
  // Game time of the last interstitial shown after a level; below zero: none yet.
  float lastLevelAdTime = -1.0f;
  // The last level end (`LastLevelOutcomeState.serial`) a menu visit has answered.
  int32_t answeredLevelEnd = 0;
  bool operator==(const AdsManagerState&) const = default;
};

}  // namespace shamble
