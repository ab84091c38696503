/*
 * Turns the bot's presses into a gamepad reading and passes it through the game's own pad mapping.
 */
#include "bot/GamepadControls.h"

#include <cmath>

namespace shamble {

namespace {

int16_t Axis(float value) {
  return static_cast<int16_t>(std::lround(value * static_cast<float>(GamepadReading::kAxisFull)));
}

}  // namespace

GamepadReading StickFor(Vector2 direction) {
  const Vector2 lean = direction.Normalized();
  GamepadReading reading;
  reading.leftX = Axis(lean.x);
  reading.leftY = Axis(-lean.y);
  return reading;
}

void GamepadControls::Apply(const BotPresses& presses, InputState& state) {
  // Starts neutral each frame, so a stick or button that `presses` leaves out counts as let go
  // without any release code.
  GamepadReading reading;
  if (presses.walk) reading = StickFor(*presses.walk);
  reading.a = presses.fire;
  reading.x = presses.tap == BotButton::Reload;
  reading.y = presses.tap == BotButton::Turret;
  reading.b = presses.tap == BotButton::Mine;
  touches_.Apply(GamepadStateOf(reading), state);
}

}  // namespace shamble
