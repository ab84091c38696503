#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/input/GamepadTouches.h"
#include "state/ControlMode.h"

namespace shamble {

class InputState;
class World;

// The one-off presses: each is one tap of its button, key or touch zone.
enum class BotButton { Reload, Turret, Mine };

// What the bot presses in a frame. The bot decides it the same way whatever it plays with; the
// controls turn it into the input events of their kind.
struct BotPresses {
  std::optional<Vector2> walk;   // a unit vector; none: stand
  bool fire = false;             // held down
  std::optional<BotButton> tap;  // pressed and let go in this frame
};

// How the bot presses what it decided: touches, mouse and keyboard, or a gamepad.
class BotControls {
 public:
  virtual ~BotControls() = default;
  // Whether there is an enemy to shoot at, as the player sees it; once a frame, before Apply.
  // By default the game's aim picks it and marks it (`PlayerAIM.HasTarget`).
  virtual bool SeesTarget(const InputState& state);
  // Presses, holds and lets go so that the game sees `presses` in this frame; nothing pressed
  // lets go of everything.
  virtual void Apply(const BotPresses& presses, InputState& state) = 0;
};

enum class ControlScheme { Touch, Mouse, Gamepad };

// "touch", "mouse" or "gamepad".
std::optional<ControlScheme> ControlSchemeFromName(const std::string& name);
// The control mode the game runs in for them: Mouse for the mouse, else Touch.
ControlMode ControlModeFor(ControlScheme scheme);
// `zones`: where the game's gamepad mapping puts its fingers (the gamepad's only).
std::unique_ptr<BotControls> MakeControls(ControlScheme scheme, World& world, const GamepadZones& zones);

}  // namespace shamble
