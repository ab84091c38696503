#pragma once

#include <cstdint>

#include "state/LastLevelOutcomeState.h"
#include "state/Money.h"

namespace shamble {

// How the last level of this program run ended, with what it earned, for the menu to read on its
// return. Its end is also counted in LastLevelOutcomeState, which the interstitial ad reads.
struct LastLevelState {
  LevelOutcome outcome = LevelOutcome::None;
  int32_t level = 0;           // scene index of that level
  int32_t moneyGained = 0;     // money earned in it (lost again when escaped)
  bool levelUnlocked = false;  // its exit unlocked the next level
  int32_t moneyAtStart = 0;    // the money when the level's player was created

  // The player's creation marks the start of a level run.
  void Begin(int32_t money) { moneyAtStart = money; }
  void End(LevelOutcome how, int32_t sceneIndex, int32_t money, bool unlocked, LastLevelOutcomeState& ends) {
    outcome = how;
    level = sceneIndex;
    moneyGained = SaturatingAdd(money, moneyAtStart == INT32_MIN ? INT32_MAX : -moneyAtStart);
    levelUnlocked = unlocked;
    ends.Record(how, sceneIndex);
  }
  bool operator==(const LastLevelState&) const = default;
};

}  // namespace shamble
