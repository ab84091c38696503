/*
 * Turns one frame's presses into touches: the walk and fire fingers stay down across frames
 * through Hold, while reload, turret and mine are struck as taps that begin and end within one
 * Apply.
 */
#include "bot/TouchControls.h"

#include "bot/Steering.h"
#include "platform/input/InputState.h"
#include "state/GameState.h"

namespace shamble {

namespace {

// The touch zones of the level's controls, in screen fractions (the middle of each button).
constexpr Vector2 kFirePoint{0.9f, 0.15f};
constexpr Vector2 kReloadPoint{0.9f, 0.4f};
constexpr Vector2 kTurretPoint{0.75f, 0.07f};
constexpr Vector2 kMinePoint{0.65f, 0.07f};

}  // namespace

void TouchControls::Apply(const BotPresses& presses, InputState& state) {
  std::optional<Vector2> stick;
  if (presses.walk)
    stick = JoystickPoint(*presses.walk, Game().mainMenu.joystickSize,
                          static_cast<float>(state.screenWidth()), static_cast<float>(state.screenHeight()));
  // Held fingers are settled before the early return below, so a frame without a tap still moves
  // or lifts them.
  Hold(state, kJoystick, joystick_, stick);
  Hold(state, kFire, fire_, presses.fire ? std::optional<Vector2>(kFirePoint) : std::nullopt);
  if (!presses.tap) return;
  const auto [finger, point] = *presses.tap == BotButton::Reload   ? std::pair{kReload, kReloadPoint}
                               : *presses.tap == BotButton::Turret ? std::pair{kTurret, kTurretPoint}
                                                                   : std::pair{kMine, kMinePoint};
  if (state.BeginTouch(finger, state.FractionToPixels(point.x, point.y))) state.EndTouch(finger);
}

void TouchControls::Hold(InputState& state, Finger finger, std::optional<Vector2>& at,
                         std::optional<Vector2> fraction) {
  if (!fraction) {
    if (at) state.EndTouch(finger);
    at.reset();
    return;
  }
  const Vector2 pixels = state.FractionToPixels(fraction->x, fraction->y);
  if (!at) {
    // The position is stored only when BeginTouch reports success; after a refusal `at` stays
    // empty, so the next call tries to put the finger down again.
    if (state.BeginTouch(finger, pixels)) at = pixels;
  } else if (!(*at == pixels)) {
    state.MoveTouch(finger, pixels);
    at = pixels;
  }
}

}  // namespace shamble
