#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/input/GamepadTouches.h"
#include "platform/input/InputSource.h"

namespace shamble {

class InputState;

// The window's input: SDL's events of the frame go into the input state in the input phase.
// Keys by our key names (repeats ignored), mouse buttons, position from the bottom-left, the
// wheel in notches, real touches (SDL's mouse events made from touches are ignored), typed
// text, and game controllers, whose buttons and sticks go into the state's pads (which play
// them as a second touch device, GamepadTouches). Events that are not input (quit, window
// changes) go to the other-event handler.
class SdlInput final : public InputSource {
 public:
  // Finger ids of the mouse's touch and of the gamepads' fingers, apart from real touches.
  static constexpr int kMouseFinger = 900;
  static constexpr int kFirstGamepadFinger = GamepadTouches::kFirstGamepadFinger;
  static constexpr int kFingersPerGamepad = GamepadTouches::kFingersPerGamepad;

  SdlInput();
  ~SdlInput() override;
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // The left mouse button becomes one finger on the screen, so touch controls can be played
  // with a mouse.
  void SetMouseAsTouch(bool on) { mouseAsTouch_ = on; }
  bool mouseAsTouch() const { return mouseAsTouch_; }
  void SetGamepadZones(const GamepadZones& zones);
  // Input pixels per window point. The input's screen is the window's points (the UI is laid out
  // in them whatever the render resolution), so the windowed run keeps this at 1; the touches
  // come from SDL as fractions of the window anyway.
  void SetPointScale(float x, float y) { pointScale_ = {x, y}; }
  // Whether the device has a touch screen: SDL's touch devices, or what the caller knows (a web
  // page asks the browser, since SDL there reports a touch device on every machine).
  void SetTouchScreen(std::optional<bool> present) { touchScreen_ = present; }
  void SetOtherEventHandler(std::function<void(const SDL_Event&)> handler) { other_ = std::move(handler); }

  // Polls SDL's queue, then reads the open controllers.
  void BeginFrame(int64_t frameIndex, double frameStartTime, InputState& state) override;
  // One event into the state.
  void HandleEvent(const SDL_Event& event, InputState& state);
  void UpdateGamepads(InputState& state);
  int gamepadCount() const { return static_cast<int>(pads_.size()); }

 private:
  struct Pad {
    SDL_GameController* controller;
    SDL_JoystickID id;
    int slot;  // the state's pad
  };
  Vector2 MousePixels(int x, int y, const InputState& state) const;
  Vector2 pointScale_{1.0f, 1.0f};
  int FingerId(SDL_TouchID touch, SDL_FingerID finger, bool create);
  void OpenPad(int deviceIndex);
  void ClosePad(SDL_JoystickID id, InputState& state);
  // The events HandleEvent passes on, one kind each.
  void MouseButtonEvent(const SDL_MouseButtonEvent& event, bool down, InputState& state);
  void FingerEvent(const SDL_TouchFingerEvent& event, InputState& state);

  std::optional<bool> touchScreen_;
  bool mouseAsTouch_ = false;
  bool mouseTouchDown_ = false;
  GamepadZones zones_;
  std::vector<std::unique_ptr<Pad>> pads_;
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
  int nextFinger_ = 1;
  std::function<void(const SDL_Event&)> other_;
};

}  // namespace shamble
