#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "bot/GamepadControls.h"
#include "bot/MouseControls.h"
#include "game/CombatFixture.h"
#include "platform/input/InputSource.h"
#include "platform/input/InputState.h"
#include "platform/render/Camera.h"
#include "player/PlayerAIM.h"
#include "state/GameState.h"

namespace shamble::test {

namespace {

float DegreesOf(Vector2 v) { return std::atan2(v.y, v.x) * kRadToDeg; }

// Degrees between two headings, whichever way round.
float Apart(float a, float b) {
  const float d = NormalizeDegrees(a - b);
  return d > 180.0f ? 360.0f - d : d;
}

// The mouse controls on the level's aim: a perspective main camera above the pivot, enemies that
// stand still, and the controls as the frame's input source, holding fire all along.
class MouseAimTest : public CombatTest, public InputSource {
 protected:
  MouseAimTest() {
    Game().mainMenu.ControlMode = ControlMode::Mouse;
    GameObject& cameraObject = world().CreateObject("Main Camera");
    Camera& camera = cameraObject.Add<Camera>();
    camera.isMain = true;
    cameraObject.transform().SetPosition({kPivot.x, kPivot.y, -6});
    GameObject& pivot = Make(
        "AimPivot", [&](GameObject& root) { root.Add<PlayerAIM>().Camera = &cameraObject; }, kPivot);
    aim = pivot.Get<PlayerAIM>();
    engine->SetInputSource(this);
  }
  ~MouseAimTest() override { engine->SetInputSource(nullptr); }

  void BeginFrame(int64_t, double, InputState& state) override {
    sees = controls.SeesTarget(state);
    BotPresses presses;
    presses.fire = true;
    controls.Apply(presses, state);
  }
  float Heading() const { return aim->transform().eulerZ(); }

  static constexpr Vector2 kPivot{2.0f, 1.0f};
  MouseControls controls{world()};
  PlayerAIM* aim = nullptr;
  bool sees = false;
};

}  // namespace

// The perspective camera at 6 units sees 3.46 units either side of the pivot on the narrower side
// of the screen, so an enemy 5 units to the side is on a landscape screen and off a portrait one.
TEST_F(MouseAimTest, TheCursorGoesOnTheNearestEnemyOnTheScreenAndFiresOnceTheAimIsThere) {
  const struct {
    int width, height;
    std::vector<Vector2> enemies;  // from the pivot
    std::optional<Vector2> target;
  } cases[] = {
      {1280, 720, {{5.0f, 0.0f}}, Vector2{5.0f, 0.0f}},
      {720, 1280, {{5.0f, 0.0f}}, std::nullopt},
      {720, 1280, {{0.0f, -3.0f}, {5.0f, 0.0f}, {-1.0f, 4.0f}}, Vector2{0.0f, -3.0f}},
      {1280, 720, {{-1.0f, 3.0f}, {-5.0f, -1.5f}}, Vector2{-1.0f, 3.0f}},
  };
  for (const auto& c : cases) {
    Input::SetScreenSize(c.width, c.height);
    std::vector<GameObject*> made;
    for (Vector2 offset : c.enemies) made.push_back(&MakeEnemy(kPivot + offset, 100.0f).gameObject());
    aim->transform().SetEulerZ(135.0f);  // away from every target, so the first frame must turn
    const Vector2 cursorBefore = Input::MousePosition();
    Frames(1);
    EXPECT_EQ(sees, c.target.has_value()) << c.width << "x" << c.height;
    if (c.target) {
      EXPECT_LT(Apart(Heading(), DegreesOf(*c.target)), 0.5f) << c.width << "x" << c.height;
      // Fire waits for the aim: held only from the frame after it turned.
      EXPECT_FALSE(Input::State().ButtonHeld(0));
      Frames(1);
      EXPECT_TRUE(Input::State().ButtonHeld(0));
    } else {
      // A player cannot point there: the cursor stays, and nothing fires.
      EXPECT_EQ(Input::MousePosition(), cursorBefore);
      EXPECT_FALSE(Input::State().ButtonHeld(0));
    }
    for (GameObject* enemy : made) world().Destroy(enemy);
    Frames(1);
  }
}

TEST(KeyboardWalkTest, TheKeysWalkEveryWayOnAverage) {
  // The force of one frame: each held key pushes along its axis.
  const auto push = [](const WalkKeys& keys) {
    return Vector2{(keys.d ? 1.0f : 0.0f) - (keys.a ? 1.0f : 0.0f),
                   (keys.w ? 1.0f : 0.0f) - (keys.s ? 1.0f : 0.0f)};
  };
  for (float degrees : {0.0f, 10.0f, 30.0f, 45.0f, 100.0f, 200.0f, 290.0f, 337.5f}) {
    const Vector2 way{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
    KeyboardWalk walk;
    Vector2 sum;
    for (int frame = 0; frame < 120; ++frame) {
      const WalkKeys keys = walk.Next(way);
      EXPECT_FALSE(keys.w && keys.s);
      EXPECT_FALSE(keys.a && keys.d);
      sum = sum + push(keys);
      // Never more than one frame's push off the line.
      EXPECT_LT(std::fabs(sum.x * way.y - sum.y * way.x), 1.0f) << degrees << " frame " << frame;
    }
    EXPECT_GT(Vector2::Dot(sum, way), 100.0f) << degrees;
  }
  KeyboardWalk walk;
  EXPECT_EQ(walk.Next(std::nullopt), WalkKeys{});
}

TEST(GamepadStickTest, TheGamesMappingWalksTheWayTheStickWasMeantFor) {
  // A zone twice as tall as wide, as the default one is 1.5 times.
  GamepadZones zones;
  zones.joystick = {{0.0f, 0.0f}, {0.2f, 0.4f}};
  const Vector2 centre = zones.joystick.Centre();
  for (float degrees : {0.0f, 30.0f, 45.0f, 135.0f, 260.0f}) {
    const Vector2 way{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
    InputState state;
    state.SetScreenSize(1000, 1000);
    GamepadTouches touches(0);
    touches.SetZones(zones);
    state.BeginFrame();
    touches.Apply(GamepadStateOf(StickFor(way)), state);
    ASSERT_EQ(state.TouchCount(), 1);
    const Vector2 finger = state.TouchAt(0).position * (1.0f / 1000.0f);
    const Vector2 offset = finger - centre;
    EXPECT_LT(Apart(DegreesOf(offset), degrees), 0.5f) << degrees;
    EXPECT_TRUE(finger.x > 0.0f && finger.x < 0.2f && finger.y > 0.0f && finger.y < 0.4f) << degrees;
  }
}

}  // namespace shamble::test
