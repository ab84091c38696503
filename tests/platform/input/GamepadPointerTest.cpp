#include <gtest/gtest.h>

#include "platform/input/GamepadPointer.h"
#include "platform/input/InputState.h"

namespace shamble {

TEST(GamepadPointer, TheStickMovesThePointerWithinTheScreenAndAHoldsTheLeftButton) {
  InputState state;
  state.SetScreenSize(1000, 600);
  state.MoveMouse({500, 300});
  GamepadPointer pointer;  // the screen's height in 1.2 s: 500 pixels a second
  const struct {
    Vector2 stick;
    bool a;
    Vector2 at;  // afterwards
    bool down, wentDown, wentUp;
  } frames[] = {
      {{1, 0}, false, {550, 300}, false, false, false},     // 0.1 s at full tilt
      {{0.1f, 0.1f}, true, {550, 300}, true, true, false},  // inside the dead zone: the pointer stays
      {{0, -1}, true, {550, 250}, true, false, false},      // held while it moves
      {{0, 0}, false, {550, 250}, false, false, true},
      {{-1, 0}, false, {0, 250}, false, false, false},  // a long push stops at the edge
  };
  for (const auto& f : frames) {
    state.BeginFrame();
    pointer.Apply({f.stick}, f.a, f.stick.x < -0.5f ? 5.0f : 0.1f, state);
    EXPECT_NEAR(state.mousePosition().x, f.at.x, 1e-3f);
    EXPECT_NEAR(state.mousePosition().y, f.at.y, 1e-3f);
    EXPECT_EQ(state.ButtonHeld(0), f.down);
    EXPECT_EQ(state.ButtonWentDown(0), f.wentDown);
    EXPECT_EQ(state.ButtonWentUp(0), f.wentUp);
  }
  pointer.Apply({}, true, 0.1f, state);
  pointer.Release(state);
  state.BeginFrame();
  EXPECT_FALSE(state.ButtonHeld(0)) << "a pad that goes lets go of the button";
}

}  // namespace shamble
