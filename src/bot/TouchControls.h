#pragma once

#include "bot/BotControls.h"

namespace shamble {

// A touch player: a finger held in the joystick zone at the offset that walks the way, a finger
// on fire, taps on reload, turret and mine. One finger per zone, so a tap never waits for
// another finger to lift.
class TouchControls final : public BotControls {
 public:
  void Apply(const BotPresses& presses, InputState& state) override;

 private:
  enum Finger : int { kJoystick = 0, kFire = 1, kReload = 2, kTurret = 3, kMine = 4 };

  // Puts the finger down at `fraction`, moves it there or lifts it (none).
  void Hold(InputState& state, Finger finger, std::optional<Vector2>& at, std::optional<Vector2> fraction);

  std::optional<Vector2> joystick_;  // where the finger is, in pixels; none: lifted
  std::optional<Vector2> fire_;
};

}  // namespace shamble
