#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/InputActions.h"
#include "platform/input/InputState.h"
#include "platform/input/Key.h"
#include "platform/input/Touch.h"

namespace shamble {

// The game's view of input: one process-wide InputState, read from any component. Keys go by
// the names the game writes ("Keypad Enter"); an unknown name is an error line (once per name)
// and reads as not pressed.
class Input {
 public:
  static InputState& State();

  static bool Held(std::string_view name);
  static bool Pressed(std::string_view name);
  static bool Released(std::string_view name);
  // While a text field holds the keyboard (TakeKeys) the game reads every key as up and no text;
  // the field, input actions and the GUI pass still see them.
  static bool Held(Key key) { return !keysTaken_ && State().KeyHeld(key); }
  static bool Pressed(Key key) { return !keysTaken_ && State().KeyWentDown(key); }
  static bool Released(Key key) { return !keysTaken_ && State().KeyWentUp(key); }
  static void TakeKeys(bool taken) { keysTaken_ = taken; }
  static bool keysTaken() { return keysTaken_; }

  // 0 left, 1 right, 2 middle.
  static bool ButtonHeld(int button) { return State().ButtonHeld(button); }
  static bool ButtonPressed(int button) { return State().ButtonWentDown(button); }
  static bool ButtonReleased(int button) { return State().ButtonWentUp(button); }
  // Pixels from the bottom-left corner of the screen.
  static Vector2 MousePosition() { return State().mousePosition(); }
  // This frame's turn of the wheel, 0 in frames without one.
  static float Wheel() { return State().wheel(); }

  static int TouchCount() { return State().TouchCount(); }
  // An index outside 0..TouchCount()-1 is an error line and reads as a default touch.
  static Touch TouchAt(int index);

  // The text typed in this frame (none while the keys are taken).
  static const std::string& TypedText();

  static int GamepadCount() { return State().gamepadCount(); }

  static int ScreenWidth() { return State().screenWidth(); }
  static int ScreenHeight() { return State().screenHeight(); }
  static void SetScreenSize(int width, int height) { State().SetScreenSize(width, height); }

  static void BindAction(const std::string& action, std::vector<Key> keys) {
    State().actions().Bind(action, std::move(keys));
  }
  static int AddActionHandler(std::string action, InputActions::Handler handler) {
    return State().actions().AddHandler(std::move(action), std::move(handler));
  }
  static void RemoveActionHandler(int id) { State().actions().RemoveHandler(id); }

  // Between tests and runs: nothing held, no actions, unknown names reported afresh, the keys
  // the game's again.
  static void Reset();

 private:
  static inline bool keysTaken_ = false;
};

}  // namespace shamble
