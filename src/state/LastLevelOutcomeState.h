#pragma once

#include <cstdint>

namespace shamble {

// How the last level ended. The level's own components write it as they send the player back to
// the main menu; the menu's visitors (the interstitial ad's policy) read it.
enum class LevelOutcome { None, Finished, Died, Escaped };

struct LastLevelOutcomeState {
  LevelOutcome outcome = LevelOutcome::None;
  int32_t level = 0;  // the scene index of that level
  // Counts the ends of levels, so a reader sees each one once however often the menu loads.
  int32_t serial = 0;

  void Record(LevelOutcome how, int32_t levelIndex) {
    outcome = how;
    level = levelIndex;
    ++serial;
  }
  bool operator==(const LastLevelOutcomeState&) const = default;
};

}  // namespace shamble
