/*
 * Translates a raw controller reading into the game's actions, without keeping any state between
 * calls.
 */
#include "platform/input/GamepadButtons.h"

namespace shamble {

namespace {

constexpr float kAxisFull = GamepadReading::kAxisFull;
// A trigger pulled past half its way fires.
constexpr int16_t kTriggerPressed = 16384;

}  // namespace

GamepadState GamepadStateOf(const GamepadReading& reading) {
  GamepadState s;
  // The driver's y points down, so it is negated: leftY -32767 becomes +1. The extreme -32768
  // lands slightly beyond 1.
  s.stick = {static_cast<float>(reading.leftX) / kAxisFull, -static_cast<float>(reading.leftY) / kAxisFull};
  s.fire = reading.a || reading.rightTrigger >= kTriggerPressed;
  s.reload = reading.x;
  s.turret = reading.y;
  s.mine = reading.b;
  s.zoomIn = reading.leftShoulder;
  s.zoomOut = reading.rightShoulder;
  return s;
}

}  // namespace shamble
