#pragma once

#include "platform/input/GamepadTouches.h"

namespace shamble {

class InputState;

// A gamepad as a mouse, for the menus: the left stick moves the pointer (at full tilt, the
// screen's height in `secondsPerHeight`), A holds the left button.
class GamepadPointer {
 public:
  float secondsPerHeight = 1.2f;
  float deadZone = 0.2f;

  void Apply(const GamepadState& pad, bool a, float dt, InputState& state);
  // The pad is gone or the level took it back: the button it holds goes up.
  void Release(InputState& state);

 private:
  bool down_ = false;
};

}  // namespace shamble
