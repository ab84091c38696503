#include <gtest/gtest.h>

#include <cmath>

#include "GameFixture.h"
#include "state/GameState.h"

namespace shamble::test {

TEST_F(GameTest, KeysPushTheBodyAndTheLastHeldKeyOfWSADDecidesTheAngle) {
  const struct {
    std::vector<Key> keys;
    Vector2 way;
    float angle;
  } cases[] = {
      {{Key::W}, {0, 1}, 0},
      {{Key::S}, {0, -1}, 180},
      {{Key::A}, {-1, 0}, 90},
      {{Key::D}, {1, 0}, -90},
      {{Key::W, Key::D}, {1, 1}, -90},  // diagonal; D comes last
      {{Key::S, Key::A}, {-1, -1}, 90},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.angle);
    world().LoadSceneNow(1);
    Input::Reset();
    MakePlayer();
    for (Key key : c.keys) Input::State().PressKey(key);
    Frames(30);
    EXPECT_TRUE(ThePlayer().go);
    EXPECT_EQ(ThePlayer().Move_Angle, c.angle);
    const Vector2 at = ThePlayer().Player_Pos;
    EXPECT_GT(at.Length(), 0.3f);
    // Along the keys' direction: equal parts for two keys.
    EXPECT_NEAR(at.x * c.way.y - at.y * c.way.x, 0.0f, 1e-4f);
    EXPECT_GT(Vector2::Dot(at, c.way), 0.0f);
  }
  Input::Reset();
  Frames(1);
  EXPECT_FALSE(ThePlayer().go);
}

TEST_F(GameTest, TheMovementArrowFollowsTheAngleInTheLateTick) {
  GameObject* arrow = nullptr;
  MakePlayer({}, [&arrow](GameObject& root, Player& p) {
    arrow = &root.world().CreateObject("Arrow", &root.transform());
    p.Move_Arrow = arrow;
  });
  Input::State().PressKey(Key::A);
  Frames(1);
  EXPECT_NEAR(arrow->transform().eulerZ(), 90.0f, 1e-3f);
  Input::Reset();
  Input::State().PressKey(Key::D);
  Frames(1);
  EXPECT_NEAR(arrow->transform().eulerZ(), 270.0f, 1e-3f);
}

TEST_F(GameTest, TheGunsWeightSlowsTheWalk) {
  // Same keys, two guns' running weights: the heavier gun walks less far.
  float distances[2] = {};
  const float weights[2] = {0.5f, 4.5f};
  for (int i = 0; i < 2; ++i) {
    world().LoadSceneNow(1);
    Input::Reset();
    ThePlayer().weapon.weight = weights[i];
    MakePlayer();
    Input::State().PressKey(Key::D);
    Frames(120);
    distances[i] = ThePlayer().Player_Pos.x;
  }
  // The body's speed settles at force / (mass · damping), so the ratio is the forces' ratio.
  EXPECT_NEAR(distances[1] / distances[0], (1.0f + 0.05f) / (1.0f + 0.45f), 0.03f);
}

TEST_F(GameTest, ATouchInTheJoystickZoneSetsTheDirectionAndDrivesThePlayer) {
  Game().mainMenu.joystickSize = 0.3f;
  Player& player = MakePlayer();
  Input::State().BeginTouch(1, {0.1f * 1920, 0.2f * 1080});
  Frames(1);
  EXPECT_TRUE(ThePlayer().go);
  // The finger's offset from the zone's centre (0.15, 0.225 of the screen), in pixels.
  EXPECT_NEAR(player.joystickDirection().x, -0.05f * 1920, 1e-3f);
  EXPECT_NEAR(player.joystickDirection().y, -0.025f * 1080, 1e-3f);
  // Down and to the left: 180 - atan(96 / 27) from up, counter-clockwise.
  const float angle = 180.0f - std::atan(96.0f / 27.0f) * kRadToDeg;
  EXPECT_NEAR(ThePlayer().Move_Angle, angle, 1e-3f);
  Frames(30);
  const Vector2 way = ThePlayer().Player_Pos.Normalized();
  EXPECT_NEAR(way.x, -96.0f / std::hypot(96.0f, 27.0f), 1e-3f);
  EXPECT_NEAR(way.y, -27.0f / std::hypot(96.0f, 27.0f), 1e-3f);

  // Outside the zone (40 % of the width): no movement, but the angle still follows the last
  // direction, and it overrides a held key.
  Input::State().MoveTouch(1, {0.4f * 1920, 0.2f * 1080});
  Input::State().PressKey(Key::D);
  Frames(1);
  EXPECT_TRUE(ThePlayer().go) << "the key still counts as movement";
  EXPECT_NEAR(ThePlayer().Move_Angle, angle, 1e-3f);
  Input::State().ReleaseKey(Key::D);
  Frames(1);
  EXPECT_FALSE(ThePlayer().go);
  EXPECT_NEAR(player.joystickDirection().x, -0.05f * 1920, 1e-3f);
  EXPECT_NEAR(ThePlayer().Move_Angle, angle, 1e-3f);

  // Right of the centre the angle is measured the other way round: 360 minus it.
  Input::State().MoveTouch(1, {0.25f * 1920, 0.225f * 1080});
  Frames(1);
  EXPECT_NEAR(ThePlayer().Move_Angle, 270.0f, 1e-3f);
}

// A finger held up and to the right at 45 degrees, as the player sees the screen, walks at 45
// degrees on every shape of screen (on a wide one, screen fractions would walk steeper).
TEST_F(GameTest, TheJoystickWalksTheWayTheFingerLeansInPixelsOnEveryScreen) {
  Game().mainMenu.joystickSize = 0.3f;
  const struct { int width, height; } screens[] = {{1920, 1080}, {844, 390}, {390, 844}, {1366, 768}};
  for (const auto& screen : screens) {
    SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
    world().LoadSceneNow(1);
    Input::Reset();
    Input::SetScreenSize(screen.width, screen.height);
    ThePlayer().Player_Pos = {};
    MakePlayer();
    const Vector2 centre{0.15f * static_cast<float>(screen.width),
                         0.225f * static_cast<float>(screen.height)};
    const float lean = 0.1f * static_cast<float>(std::min(screen.width, screen.height));
    Input::State().BeginTouch(1, centre + Vector2{lean, lean});
    Frames(30);
    EXPECT_NEAR(ThePlayer().Move_Angle, 315.0f, 1e-2f);  // up-right: 360 - 45
    const Vector2 way = ThePlayer().Player_Pos.Normalized();
    EXPECT_NEAR(way.x, way.y, 1e-3f);
    EXPECT_GT(way.x, 0.0f);
  }
  Input::SetScreenSize(1920, 1080);
}

TEST_F(GameTest, WithoutJoystickSizeNoTouchIsInTheZone) {
  // The level started without the main menu: the size is still its program-start 0.
  Player& player = MakePlayer();
  Input::State().BeginTouch(1, {0.05f * 1920, 0.05f * 1080});
  Frames(10);
  EXPECT_FALSE(ThePlayer().go);
  EXPECT_EQ(player.joystickDirection(), Vector2{});
  EXPECT_EQ(ThePlayer().Move_Angle, 0.0f);
  EXPECT_EQ(ThePlayer().Player_Pos, Vector2{});
}

}  // namespace shamble::test
