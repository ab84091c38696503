#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "state/MainMenuState.h"

namespace shamble {

// Scene 0 until the main menu exists: it loads the stored progress and settings into the
// class-wide state as the main menu does, shows the money and the unlocked levels, and starts
// the selected level from its button, Return, Space or a tap anywhere.
class StartScreen : public Component, public MainMenuState {
 public:
  Ref<Label> moneyText;
  Ref<Label> levelsText;
  Ref<Button> play;

  void OnCreate() override;
  void Tick() override;
  // Loads `SelectedLevel`, or level 1 when that is not an unlocked level.
  void StartLevel();
};

}  // namespace shamble
