#pragma once

#include <optional>
#include <string>

#include "platform/input/GamepadTouches.h"

namespace shamble {

// <data>/window.json (docs/rendering.md):
//   {"version": 1, "targetFrameRate": 75, "vsync": true, "mouseAsTouch": false,
//    "gamepad": {"deadZone": 0.2, "joystick": [0, 0, 0.3, 0.45], ...}}
struct WindowedSettings {
  int targetFrameRate = 75;
  bool vsync = true;
  bool mouseAsTouch = false;
  GamepadZones gamepad;
};

// The defaults when the file is missing; nothing (with `error` naming the file and the member)
// when it is broken.
std::optional<WindowedSettings> ReadWindowedSettings(const std::string& path, std::string& error);

}  // namespace shamble
