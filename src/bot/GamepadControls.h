#pragma once

#include "bot/BotControls.h"
#include "platform/input/GamepadButtons.h"
#include "platform/input/GamepadTouches.h"

namespace shamble {

// The left stick's axes, in the driver's whole numbers (y down), that make the game walk along
// `direction` at full tilt: the stick leans the way of the walk, since its finger moves about the
// joystick zone's centre by the same pixels each way and the game reads the offset in pixels.
GamepadReading StickFor(Vector2 direction);

// A gamepad player: the left stick walks, A fires, X reloads, Y places the turret, B lays a mine,
// each button held for the frame of its tap. The reading goes through the game's own gamepad
// mapping and touches, as a pad's does once its driver has been read.
class GamepadControls final : public BotControls {
 public:
  explicit GamepadControls(const GamepadZones& zones) { touches_.SetZones(zones); }

  void Apply(const BotPresses& presses, InputState& state) override;

 private:
  GamepadTouches touches_{0};
};

}  // namespace shamble
