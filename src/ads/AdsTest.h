#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "state/MainMenuState.h"

namespace shamble {

// The ads' test scene: loads the stored money as the main menu does (so a reward adds to it rather
// than replacing it), and gives a button that plays the end of a finished level (the outcome
// recorded, this scene loaded again), so the interstitial's after-level rule can be seen without
// a level.
class AdsTest : public Component {
 public:
  Ref<Button> finishLevel;

  void OnCreate() override;
};

}  // namespace shamble
