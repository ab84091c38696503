/*
 * Turns a control scheme's name into its enum value, and that value into the game's control mode
 * and the controls object that plays it.
 */
#include "bot/BotControls.h"

#include "bot/GamepadControls.h"
#include "bot/MouseControls.h"
#include "bot/TouchControls.h"
#include "state/GameState.h"

namespace shamble {

// The input state is ignored; the answer comes from the player's aim.
bool BotControls::SeesTarget(const InputState&) { return ThePlayer().aim.HasTarget; }

std::optional<ControlScheme> ControlSchemeFromName(const std::string& name) {
  if (name == "touch") return ControlScheme::Touch;
  if (name == "mouse") return ControlScheme::Mouse;
  if (name == "gamepad") return ControlScheme::Gamepad;
  return std::nullopt;
}

ControlMode ControlModeFor(ControlScheme scheme) {
  // Gamepad shares Touch, as the pad's stick plays through the touch joystick.
  return scheme == ControlScheme::Mouse ? ControlMode::Mouse : ControlMode::Touch;
}

std::unique_ptr<BotControls> MakeControls(ControlScheme scheme, World& world, const GamepadZones& zones) {
  switch (scheme) {
    case ControlScheme::Touch:
      return std::make_unique<TouchControls>();
    case ControlScheme::Mouse:
      return std::make_unique<MouseControls>(world);
    case ControlScheme::Gamepad:
      return std::make_unique<GamepadControls>(zones);
  }
  // Reached only when scheme holds none of the three values above.
  return nullptr;
}

}  // namespace shamble
