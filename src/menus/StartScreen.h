#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "state/MainMenuState.h"

namespace shamble {

// Scene 0 until the main menu exists: it loads the stored progress and settings into the
// class-wide state as the main menu does, shows the money and the unlocked levels, and starts
// the selected level from its button, Return, Space or a tap anywhere but on the controls
// button. The controls button (or M) switches between touch and keyboard-and-mouse play: the
// start screen sets touch, as the main menu does, and a desktop player without a touch screen
// needs the other.
class StartScreen : public Component, public MainMenuState {
 public:
  Ref<Label> moneyText;
  Ref<Label> levelsText;
  Ref<Button> play;
  Ref<Button> controls;
  Ref<Label> controlsText;

  void OnCreate() override;
  void Tick() override;
  // Loads `SelectedLevel`, or level 1 when that is not an unlocked level.
  void StartLevel();
  // "Touch" <-> "Mouse", stored under "ControlMode" (which nothing reads back) and flushed.
  void SwitchControlMode();

 private:
  void ShowControlMode();
  bool OnControlsButton(Vector2 point) const;
};

}  // namespace shamble
