#pragma once

#include <cstdint>

#include "state/ControlMode.h"

namespace shamble {

// The game's central state: money, progress and the settings the main menu loads from the store.
struct MainMenuState {
  int32_t MONEY = 0;
  int32_t LEVELS = 0;         // unlocked levels
  float volume = 0.0f;        // 0..1, every sound of the game
  float joystickSize = 0.0f;  // fraction of the screen width
  shamble::ControlMode ControlMode = shamble::ControlMode::None;
  // The player switched the mode in this run: it stays, rather than following the device.
  bool controlModeChosen = false;
  int32_t SelectedLevel = 1;  // the scene index Play loads
  bool operator==(const MainMenuState&) const = default;
};

}  // namespace shamble
