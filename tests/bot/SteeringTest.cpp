/*
 * Checks the bot's steering as pure geometry, with no world or engine. SteerDirection takes the
 * player's situation and a BlockedRay callback that says whether a way is walled off, and returns
 * a unit direction or nothing for standing still; the helpers here supply made-up walls.
 * JoystickPoint turns a direction into a finger position, which the second test converts back by
 * the player's own rule.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bot/Steering.h"

namespace shamble {

namespace {

BlockedRay Open() {
  return [](Vector2, Vector2, float) { return false; };
}

// Walls in the given directions (within a few degrees) from wherever the player is.
BlockedRay WallsToward(std::vector<Vector2> directions) {
  // The directions are captured by value because the returned callback outlives the parameter.
  return [directions](Vector2, Vector2 way, float) {
    for (const Vector2& d : directions) {
      // For unit vectors a dot product above 0.99 means within about 8 degrees, so a way turned 45
      // degrees from the wall (0.71) is free.
      if (Vector2::Dot(d.Normalized(), way) > 0.99f) return true;
    }
    return false;
  };
}

// The braces of input hold, in order, the player's position, the goal, the radius at which the
// goal counts as reached, the enemies, and whether there is a target to shoot.
struct SteerCase {
  std::string what;
  SteeringInput input;
  BlockedRay blocked;
  std::optional<Vector2> expected;
};

}  // namespace

TEST(Steering, WalksToTheGoalBacksAwayFromEnemiesAndStandsToShoot) {
  // Built first and moved in: a copy inside the initialiser could throw, and on that unwinding
  // path g++ 12 at -O2 takes the case's vector of enemies for uninitialised.
  BlockedRay wallBehind = WallsToward({{-1, 0}});
  // With a target, an enemy at distance 1 is backed away from, one at 4 is shot at standing, and
  // one at 8 is ignored for the goal. With the wall at (-1, 0), both diagonals beside it are free,
  // so the expected (-0.71, -0.71) also fixes which side is tried first.
  const SteerCase cases[] = {
      {"towards the goal", {{0, 0}, Vector2{3, 4}, 0.4f, {}, false}, Open(), Vector2{0.6f, 0.8f}},
      {"within the radius it stands", {{0, 0}, Vector2{0.3f, 0}, 0.4f, {}, false}, Open(), std::nullopt},
      {"no goal, no enemy", {{0, 0}, std::nullopt, 0.4f, {}, false}, Open(), std::nullopt},
      {"an enemy too close: straight back",
       {{0, 0}, Vector2{5, 0}, 0.4f, {{1, 0}}, true},
       Open(),
       Vector2{-1, 0}},
      {"the nearer of two enemies decides",
       {{0, 0}, Vector2{5, 0}, 0.4f, {{0, 1.5f}, {1, 0}}, true},
       Open(),
       Vector2{-1, 0}},
      {"a wall behind: it turns aside",
       {{0, 0}, Vector2{5, 0}, 0.4f, {{1, 0}}, true},
       std::move(wallBehind),
       Vector2{-0.70710677f, -0.70710677f}},
      {"cornered: it stands",
       {{0, 0}, Vector2{5, 0}, 0.4f, {{1, 0}}, true},
       [](Vector2, Vector2, float) { return true; },
       std::nullopt},
      {"a target in stand range: it stands",
       {{0, 0}, Vector2{5, 0}, 0.4f, {{4, 0}}, true},
       Open(),
       std::nullopt},
      {"a target far off: it walks on", {{0, 0}, Vector2{0, 5}, 0.4f, {{8, 0}}, true}, Open(), Vector2{0, 1}},
      {"an enemy near but no target (behind a wall): it walks on",
       {{0, 0}, Vector2{0, 5}, 0.4f, {{3, 0}}, false},
       Open(),
       Vector2{0, 1}},
  };
  for (const SteerCase& c : cases) {
    const std::optional<Vector2> way = SteerDirection(c.input, c.blocked);
    // Fatal, because the lines below dereference expected whenever way holds a value.
    ASSERT_EQ(way.has_value(), c.expected.has_value()) << c.what;
    if (!way) continue;
    EXPECT_NEAR(way->x, c.expected->x, 1e-4f) << c.what;
    EXPECT_NEAR(way->y, c.expected->y, 1e-4f) << c.what;
  }
}

TEST(Steering, TheJoystickFingerStaysInTheZoneAndPointsTheWayThePlayerReadsIt) {
  // The player's rule: inside x < s, y < 1.5 s, the offset in pixels from (0.5 s, 0.75 s) of
  // the screen is the direction.
  for (const Vector2 screen : {Vector2{1920, 1080}, Vector2{844, 390}, Vector2{390, 844}}) {
    for (float size : {0.2f, 0.3f, 0.5f}) {
      for (int degrees = 0; degrees < 360; degrees += 15) {
        const Vector2 want{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
        // The direction is passed at three times unit length, so the result must depend on its
        // angle and not its length.
        const Vector2 finger = JoystickPoint(want * 3.0f, size, screen.x, screen.y);
        EXPECT_GT(finger.x, 0.0f);
        EXPECT_LT(finger.x, size) << degrees;
        EXPECT_GT(finger.y, 0.0f);
        EXPECT_LT(finger.y, 1.5f * size) << degrees;
        const Vector2 offset = finger - Vector2{0.5f * size, 0.75f * size};
        // The finger is in fractions of the screen, so each axis is scaled to pixels before the
        // angle is compared. On 1920x1080 a 45 degree push of 96 pixels each way is 0.05 across
        // but about 0.089 up; comparing fractions directly would skew every diagonal.
        const Vector2 read = Vector2{offset.x * screen.x, offset.y * screen.y}.Normalized();
        EXPECT_NEAR(read.x, want.x, 1e-4f) << size << " " << degrees << " " << screen.x;
        EXPECT_NEAR(read.y, want.y, 1e-4f) << size << " " << degrees << " " << screen.x;
      }
    }
  }
}

}  // namespace shamble
