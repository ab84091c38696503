#pragma once

#include <cstdint>

#include "state/ControlMode.h"

namespace shamble {

// The game's central state: money, progress and the settings the main menu loads from the store.
struct MainMenuState {
  static inline int32_t MONEY = 0;
  static inline int32_t LEVELS = 0;         // unlocked levels
  static inline float volume = 0.0f;        // 0..1, every sound of the game
  static inline float joystickSize = 0.0f;  // fraction of the screen width
  static inline shamble::ControlMode ControlMode = shamble::ControlMode::None;
  // The player switched the mode in this run: it stays, rather than following the device.
  static inline bool controlModeChosen = false;
  static inline int32_t SelectedLevel = 1;  // the scene index Play loads
};

}  // namespace shamble
