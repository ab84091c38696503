#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Math.h"

namespace shamble {

// Where the joystick finger goes, in screen fractions from the bottom-left corner, on a screen of
// `width` x `height` pixels, to walk along `direction`: inside the zone the player reads (x below
// `joystickSize`, y below 1.5 times it), at an offset from its centre that points the same way in
// pixels, as the player reads it.
Vector2 JoystickPoint(Vector2 direction, float joystickSize, float width, float height);

// True when something solid lies within `length` of `from` along `direction`.
using BlockedRay = std::function<bool(Vector2 from, Vector2 direction, float length)>;

struct SteeringInput {
  Vector2 player;
  std::optional<Vector2> goal;  // none: nowhere to go
  float radius = 0.4f;          // how near the goal counts as there
  std::vector<Vector2> enemies;
  bool hasTarget = false;  // the aim has an enemy
};

// An enemy nearer than this is backed away from, whatever else the bot is doing.
inline constexpr float kTooClose = 1.6f;
// With an aim target and an enemy this near, the bot stands: the weapon is most accurate at rest,
// and an enemy that near has seen the player and comes to it.
inline constexpr float kStandRange = 6.0f;

// The way to walk this frame (a unit vector), or none to stand still: away from an enemy that
// is too close (turning aside from walls behind), still while the aim has a target in stand
// range, else towards the goal until within its radius.
std::optional<Vector2> SteerDirection(const SteeringInput& input, const BlockedRay& blocked);

}  // namespace shamble
