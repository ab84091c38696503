#pragma once

#include <cstdint>

#include "state/LastLevelOutcomeState.h"
#include "state/Money.h"

namespace shamble {

// How the last level of this program run ended, with what it earned, for the menu to read on its
// return. Its end is also counted in LastLevelOutcomeState, which the interstitial ad reads.
struct LastLevelState {
  static inline LevelOutcome outcome = LevelOutcome::None;
  static inline int32_t level = 0;           // scene index of that level
  static inline int32_t moneyGained = 0;     // money earned in it (lost again when escaped)
  static inline bool levelUnlocked = false;  // its exit unlocked the next level
  static inline int32_t moneyAtStart = 0;    // the money when the level's player was created

  // The player's creation marks the start of a level run.
  static void Begin(int32_t money) { moneyAtStart = money; }
  static void End(LevelOutcome how, int32_t sceneIndex, int32_t money, bool unlocked) {
    outcome = how;
    level = sceneIndex;
    moneyGained = SaturatingAdd(money, moneyAtStart == INT32_MIN ? INT32_MAX : -moneyAtStart);
    levelUnlocked = unlocked;
    LastLevelOutcomeState::Record(how, sceneIndex);
  }
};

}  // namespace shamble
