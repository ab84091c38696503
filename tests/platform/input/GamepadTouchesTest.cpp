/*
 * Feeds hand-made pad states to GamepadTouches and reads the virtual fingers it presses back out
 * of an InputState. A test calls Frame once per simulated frame, so a finger's phase moves on with
 * each call, from Began through Stationary or Moved to Ended. Positions are checked in pixels of a
 * 1000 by 800 screen or as fractions of it. The last test needs no fingers and checks how zones
 * are read from JSON.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/input/GamepadTouches.h"
#include "platform/input/InputState.h"

namespace shamble {

namespace {

class GamepadTouchesTest : public ::testing::Test {
 protected:
  GamepadTouchesTest() { state.SetScreenSize(1000, 800); }
  void Frame(const GamepadState& pad) {
    // The new input frame is opened before the pad is applied, so the phases a test reads after
    // the call belong to this frame.
    state.BeginFrame();
    touches.Apply(pad, state);
  }
  // The pointer refers to an entry held by `state`, so look the finger up again after each Frame
  // instead of keeping it.
  const Touch* Finger(int id) const {
    for (int i = 0; i < state.TouchCount(); ++i) {
      if (state.TouchAt(i).fingerId == id) return &state.TouchAt(i);
    }
    return nullptr;
  }
  // The phase of a finger, or none when it is not down.
  std::optional<TouchPhase> PhaseOf(int id) const {
    const Touch* t = Finger(id);
    return t ? std::optional<TouchPhase>(t->phase) : std::nullopt;
  }
  InputState state;
  // Finger ids count up from this base: the stick is 1000 and the buttons are 1001 to 1006.
  GamepadTouches touches{1000};
};

}  // namespace

TEST_F(GamepadTouchesTest, ButtonsPressFingersInTheMiddleOfTheirZones) {
  struct Case {
    bool GamepadState::*button;
    int finger;
    Vector2 fraction;
  } cases[] = {
      {&GamepadState::fire, 1001, {0.9f, 0.15f}},     {&GamepadState::reload, 1002, {0.9f, 0.4f}},
      {&GamepadState::turret, 1003, {0.75f, 0.075f}}, {&GamepadState::mine, 1004, {0.65f, 0.075f}},
      {&GamepadState::zoomIn, 1005, {0.05f, 0.775f}}, {&GamepadState::zoomOut, 1006, {0.15f, 0.775f}},
  };
  // Each case ends with no touches left, which the next case's count of exactly one relies on. For
  // fire, the fraction (0.9, 0.15) means the pixel (900, 120).
  for (const Case& c : cases) {
    GamepadState pad;
    pad.*c.button = true;
    Frame(pad);
    ASSERT_EQ(state.TouchCount(), 1);
    const Touch* t = Finger(c.finger);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->phase, TouchPhase::Began);
    EXPECT_NEAR(t->position.x, c.fraction.x * 1000.0f, 1e-3f);
    EXPECT_NEAR(t->position.y, c.fraction.y * 800.0f, 1e-3f);
    Frame(pad);
    EXPECT_EQ(PhaseOf(c.finger), TouchPhase::Stationary);  // held: one press, not a new one each frame
    Frame(GamepadState{});
    EXPECT_EQ(PhaseOf(c.finger), TouchPhase::Ended);
    Frame(GamepadState{});
    EXPECT_EQ(state.TouchCount(), 0);
  }
}

TEST_F(GamepadTouchesTest, TheStickMovesAFingerAboutTheJoystickCentreAndStaysInsideTheZone) {
  GamepadState pad;
  pad.stick = {0.1f, 0.1f};  // inside the dead zone: no finger
  Frame(pad);
  EXPECT_EQ(state.TouchCount(), 0);

  pad.stick = {1.0f, 0.0f};
  Frame(pad);
  const Touch* t = Finger(1000);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->phase, TouchPhase::Began);
  // The joystick's centre is at x 0.15, so full tilt to the right must land between it and the
  // edge at 0.3.
  EXPECT_GT(t->position.x / 1000.0f, 0.15f);
  EXPECT_LT(t->position.x / 1000.0f, 0.3f);  // the zone's bounds are strict
  EXPECT_NEAR(t->position.y / 800.0f, 0.225f, 1e-4f);

  // This tilt has length 5; taken as it is, it would carry the finger past the screen's corner.
  pad.stick = {-3.0f, -4.0f};  // beyond full tilt reads as full tilt
  Frame(pad);
  t = Finger(1000);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->phase, TouchPhase::Moved);
  EXPECT_GT(t->position.x, 0.0f);
  EXPECT_GT(t->position.y, 0.0f);
  EXPECT_LT(t->position.x / 1000.0f, 0.15f);

  touches.Release(state);
  EXPECT_EQ(PhaseOf(1000), TouchPhase::Ended);
}

// A joystick set larger than the default must move the stick's finger with it, or full tilt
// would stop short of the zone's edge and rest would sit off its centre.
TEST_F(GamepadTouchesTest, TheStickFollowsAResizedJoystick) {
  GamepadZones zones;
  zones.FitJoystick(0.4f);
  touches.SetZones(zones);
  GamepadState pad;
  pad.stick = {1.0f, 0.0f};
  Frame(pad);
  const Touch* t = Finger(1000);
  ASSERT_TRUE(t);
  // The default zone ends at 0.3, so a finger beyond that shows that the new width of 0.4 is in
  // use.
  EXPECT_GT(t->position.x / 1000.0f, 0.3f);
  EXPECT_LT(t->position.x / 1000.0f, 0.4f);
  EXPECT_NEAR(t->position.y / 800.0f, 0.3f, 1e-4f);  // the centre of 0..0.6
}

TEST_F(GamepadTouchesTest, ZonesComeFromConfigurationAndBadOnesAreNamed) {
  std::string error;
  auto zones =
      GamepadZones::FromJson(nlohmann::json::parse(R"({"fire": [0.5, 0.5, 0.7, 0.9], "deadZone": 0.5})"),
                             "window.json: gamepad", error);
  ASSERT_TRUE(zones) << error;
  // The four numbers are min x, min y, max x, max y, so the centre is (0.5 + 0.7) / 2 = 0.6.
  EXPECT_FLOAT_EQ(zones->fire.Centre().x, 0.6f);
  EXPECT_FLOAT_EQ(zones->deadZone, 0.5f);
  EXPECT_FLOAT_EQ(zones->reload.min.y, 0.3f);  // the others keep their defaults

  struct Case {
    const char* json;
    const char* where;
  } bad[] = {{R"({"fire": [0.5, 0.5, 0.4, 0.9]})", "window.json: gamepad/fire: "},
             {R"({"mine": [0, 0, 1]})", "window.json: gamepad/mine: "},
             {R"({"deadZone": 1})", "window.json: gamepad/deadZone: "},
             {R"({"jump": [0, 0, 1, 1]})", "window.json: gamepad/jump: no such zone"},
             {R"([1])", "window.json: gamepad: expected an object"}};
  for (const Case& c : bad) {
    EXPECT_FALSE(GamepadZones::FromJson(nlohmann::json::parse(c.json), "window.json: gamepad", error))
        << c.json;
    // rfind from position 0 tests for a prefix. `error` is shared by the cases, so a refusal that
    // left it unset would show the previous case's text and fail here.
    EXPECT_EQ(error.rfind(c.where, 0), 0u) << error;
  }
}

}  // namespace shamble
