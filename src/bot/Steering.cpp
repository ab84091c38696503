#include "bot/Steering.h"

#include <algorithm>
#include <cmath>

namespace shamble {

namespace {

constexpr float kInfinity = 1e30f;
// How much room a retreat needs in front of the player: its radius and a step.
constexpr float kRetreatRoom = 0.8f;

Vector2 Rotated(Vector2 v, float degrees) {
  const float c = std::cos(degrees * kDegToRad);
  const float s = std::sin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

Vector2 JoystickPoint(Vector2 direction, float joystickSize, float width, float height) {
  // 0.8 of the nearer edge keeps the finger inside the zone in every direction (it reaches half
  // its width from the centre sideways and three quarters of its height up and down).
  const Vector2 centre{0.5f * joystickSize, 0.75f * joystickSize};
  const float reach = 0.8f * std::min(0.5f * joystickSize * width, 0.75f * joystickSize * height);
  const Vector2 offset = direction.Normalized() * reach;
  return centre + Vector2{offset.x / width, offset.y / height};
}

std::optional<Vector2> SteerDirection(const SteeringInput& input, const BlockedRay& blocked) {
  const Vector2* nearest = nullptr;
  float nearestDistance = kInfinity;
  for (const Vector2& enemy : input.enemies) {
    const float d = Vector2::Distance(enemy, input.player);
    if (d < nearestDistance) {
      nearestDistance = d;
      nearest = &enemy;
    }
  }
  if (nearest && nearestDistance < kTooClose) {
    const Vector2 away = (input.player - *nearest).Normalized();
    if (away.SqrLength() == 0.0f) return Vector2{0.0f, -1.0f};
    // Straight back if there is room, else the nearest turn aside that has some.
    for (float turn : {0.0f, 45.0f, -45.0f, 90.0f, -90.0f, 135.0f, -135.0f}) {
      const Vector2 way = Rotated(away, turn);
      if (!blocked(input.player, way, kRetreatRoom)) return way;
    }
    return std::nullopt;  // cornered: stand and shoot
  }
  if ((input.hasTarget && nearestDistance < kStandRange) || !input.goal) return std::nullopt;
  const Vector2 toGoal = *input.goal - input.player;
  if (toGoal.Length() <= input.radius) return std::nullopt;
  return toGoal.Normalized();
}

}  // namespace shamble
