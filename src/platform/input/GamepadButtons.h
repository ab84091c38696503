#pragma once

#include <cstdint>

#include "platform/input/GamepadTouches.h"

namespace shamble {

// One controller as its driver reads it, in the standard layout's names: axes in the driver's
// whole numbers (-32768..32767, the sticks' y pointing down, the trigger 0 at rest), buttons
// pressed or not. Backend-free, so whatever plays a pad without a driver goes the same way.
struct GamepadReading {
  static constexpr int16_t kAxisFull = 32767;

  int16_t leftX = 0;
  int16_t leftY = 0;
  int16_t rightTrigger = 0;
  bool a = false;
  bool b = false;
  bool x = false;
  bool y = false;
  bool leftShoulder = false;
  bool rightShoulder = false;
};

// The game's meaning of a pad: the left stick walks (-1..1, +y up), A or the right trigger
// (0..1) pulled past half its way fires, X reloads, Y places the turret, B a mine, the
// shoulders zoom.
struct PadPose {
  Vector2 leftStick;
  float rightTrigger = 0.0f;
  bool a = false, b = false, x = false, y = false, leftShoulder = false, rightShoulder = false;
};
GamepadState GamepadStateOf(const PadPose& pose);
// The same of a driver's reading.
GamepadState GamepadStateOf(const GamepadReading& reading);

}  // namespace shamble
