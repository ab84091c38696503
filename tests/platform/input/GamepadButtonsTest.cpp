/*
 * Feeds single pad readings to GamepadStateOf and checks the actions that come out. Buttons are
 * tried one at a time through pointers to members, then the right trigger at both sides of its
 * threshold, then the stick at full deflection. Each check starts from a new reading, so nothing
 * carries over between cases.
 */
#include <gtest/gtest.h>

#include "platform/input/GamepadButtons.h"

namespace shamble {

TEST(GamepadButtonsTest, EachButtonMeansItsOwnActionAndNothingElse) {
  struct Case {
    bool GamepadReading::*button;
    bool GamepadState::*action;
  } cases[] = {
      {&GamepadReading::a, &GamepadState::fire},
      {&GamepadReading::x, &GamepadState::reload},
      {&GamepadReading::y, &GamepadState::turret},
      {&GamepadReading::b, &GamepadState::mine},
      {&GamepadReading::leftShoulder, &GamepadState::zoomIn},
      {&GamepadReading::rightShoulder, &GamepadState::zoomOut},
  };
  bool GamepadState::*actions[] = {&GamepadState::fire, &GamepadState::reload, &GamepadState::turret,
                                   &GamepadState::mine, &GamepadState::zoomIn, &GamepadState::zoomOut};
  for (const Case& c : cases) {
    GamepadReading reading;
    reading.*c.button = true;
    const GamepadState state = GamepadStateOf(reading);
    // Comparing the member pointers makes the expected value true for the paired action and false
    // for the other five.
    for (bool GamepadState::*action : actions) EXPECT_EQ(state.*action, action == c.action);
  }
}

TEST(GamepadButtonsTest, TheTriggerFiresPastHalfItsWayAndTheStickPointsUpWhenPushedAway) {
  const struct {
    int16_t trigger;
    bool fire;
  } triggers[] = {{0, false}, {16383, false}, {16384, true}, {32767, true}};
  // The limit lies between 16383 and 16384 because half of 32767 is 16383.5. The trigger sets the
  // same fire flag as the a button.
  for (const auto& t : triggers) {
    GamepadReading reading;
    reading.rightTrigger = t.trigger;
    EXPECT_EQ(GamepadStateOf(reading).fire, t.fire) << t.trigger;
  }
  GamepadReading reading;
  reading.leftX = 32767;
  reading.leftY = -32767;  // pushed away from the player: the driver's y points down
  const GamepadState state = GamepadStateOf(reading);
  EXPECT_FLOAT_EQ(state.stick.x, 1.0f);
  EXPECT_FLOAT_EQ(state.stick.y, 1.0f);
}

}  // namespace shamble
