/*
 * Drives the mouse of an InputState from a gamepad: tilt becomes pointer movement, and changes of
 * A become presses and releases of the left button.
 */
#include "platform/input/GamepadPointer.h"

#include <algorithm>
#include <cmath>

#include "platform/input/InputState.h"

namespace shamble {

void GamepadPointer::Apply(const GamepadState& pad, bool a, float dt, InputState& state) {
  const float tilt = std::sqrt(pad.stick.x * pad.stick.x + pad.stick.y * pad.stick.y);
  if (tilt > deadZone && dt > 0.0f && secondsPerHeight > 0.0f) {
    // Pixels per second at full tilt: a 1080-pixel screen at 1.2 seconds per height gives 900, or
    // 15 pixels in a 1/60 s frame.
    const float speed = static_cast<float>(state.screenHeight()) / secondsPerHeight;
    Vector2 at = state.mousePosition();
    at.x = std::clamp(at.x + pad.stick.x * speed * dt, 0.0f, static_cast<float>(state.screenWidth() - 1));
    at.y = std::clamp(at.y + pad.stick.y * speed * dt, 0.0f, static_cast<float>(state.screenHeight() - 1));
    state.MoveMouse(at);
  }
  // Only a change is passed on, so holding A gives one press.
  if (a != down_) {
    if (a) {
      state.PressButton(0);
    } else {
      state.ReleaseButton(0);
    }
    down_ = a;
  }
}

void GamepadPointer::Release(InputState& state) {
  if (down_) state.ReleaseButton(0);
  down_ = false;
}

}  // namespace shamble
