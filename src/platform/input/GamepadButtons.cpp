#include "platform/input/GamepadButtons.h"

namespace shamble {

namespace {

constexpr float kAxisFull = GamepadReading::kAxisFull;
// A trigger pulled past half its way fires.
constexpr int16_t kTriggerPressed = 16384;

}  // namespace

GamepadState GamepadStateOf(const PadPose& pose) {
  GamepadState s;
  s.stick = pose.leftStick;
  s.fire = pose.a || pose.rightTrigger >= 0.5f;
  s.reload = pose.x;
  s.turret = pose.y;
  s.mine = pose.b;
  s.zoomIn = pose.leftShoulder;
  s.zoomOut = pose.rightShoulder;
  return s;
}

GamepadState GamepadStateOf(const GamepadReading& reading) {
  PadPose pose;
  pose.leftStick = {static_cast<float>(reading.leftX) / kAxisFull,
                    -static_cast<float>(reading.leftY) / kAxisFull};
  // Pulled past half its way: the driver's 16384 of 32767 is just past half.
  pose.rightTrigger = reading.rightTrigger >= kTriggerPressed ? 1.0f : 0.0f;
  pose.a = reading.a;
  pose.b = reading.b;
  pose.x = reading.x;
  pose.y = reading.y;
  pose.leftShoulder = reading.leftShoulder;
  pose.rightShoulder = reading.rightShoulder;
  return GamepadStateOf(pose);
}

}  // namespace shamble
