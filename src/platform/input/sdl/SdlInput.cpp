/*
 * Feeds SDL's keyboard, mouse, touch, window and game controller input into an InputState once per
 * frame. BeginFrame first empties SDL's event queue through HandleEvent, then UpdateGamepads polls
 * the open controllers; the events for added and removed devices only open and close pads. That
 * order lets a pad plugged in or out count in the same frame. Positions are turned from SDL's
 * top-left origin to the state's bottom-left one. Window events, once handled, and the kinds with
 * no case of their own go on to other_ when it is set.
 */
#include "platform/input/sdl/SdlInput.h"

#include <cmath>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/input/GamepadButtons.h"
#include "platform/input/InputState.h"
#include "platform/input/sdl/SdlKeys.h"

namespace shamble {

namespace {

// Gives InputState's button numbers. SDL counts middle as 2 and right as 3, so its number cannot
// just be shifted down. Other buttons give -1, which MouseButtonEvent drops.
int ButtonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

SdlInput::SdlInput() {
  if (SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Warning(std::string("No game controllers: ") + SDL_GetError());
  }
}

SdlInput::~SdlInput() {
  // Controllers are closed while the subsystem they belong to is still running.
  for (auto& pad : pads_) SDL_GameControllerClose(pad->controller);
  SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

// Only stored here; UpdateGamepads passes the zones on, so a change reaches the state at the next
// BeginFrame.
void SdlInput::SetGamepadZones(const GamepadZones& zones) { zones_ = zones; }

void SdlInput::BeginFrame(int64_t, double, InputState& state) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event, state);
  // A value held in touchScreen_ wins over SDL's count of touch devices.
  state.SetTouchScreen(touchScreen_.value_or(SDL_GetNumTouchDevices() > 0));
  UpdateGamepads(state);
}

// pointScale_ turns SDL's window points into pixels, floored to whole ones, and y is turned over.
// With a scale of 2 and a screen height of 1080, point (10, 0) becomes (20, 1079), and a y of 539
// becomes 1079 - 1078 = 1.
Vector2 SdlInput::MousePixels(int x, int y, const InputState& state) const {
  const float px = std::floor(static_cast<float>(x) * pointScale_.x);
  const float py = std::floor(static_cast<float>(y) * pointScale_.y);
  return {px, static_cast<float>(state.screenHeight() - 1) - py};
}

// Maps SDL's pair of device and finger to the small id the state sees. Only a finger going down
// may create an entry; otherwise an unknown finger gives -1 and FingerEvent ignores it.
int SdlInput::FingerId(SDL_TouchID touch, SDL_FingerID finger, bool create) {
  const auto key = std::make_pair(touch, finger);
  auto it = fingers_.find(key);
  if (it != fingers_.end()) return it->second;
  if (!create) return -1;
  // Small ids, counted up, so they never meet the mouse's or the gamepads' fingers.
  if (nextFinger_ >= kMouseFinger) nextFinger_ = 1;
  return fingers_[key] = nextFinger_++;
}

namespace {

void KeyEvent(const SDL_KeyboardEvent& event, InputState& state) {
  // The system's auto-repeat of a held key is not a new press.
  if (event.repeat) return;
  std::optional<Key> key = KeyFromSdl(event.keysym.sym);
  if (!key) return;
  if (event.type == SDL_KEYDOWN) {
    state.PressKey(*key);
  } else {
    state.ReleaseKey(*key);
  }
}

// A window behind another, minimised, or a web page in a hidden tab: the player is away.
void WindowEvent(const SDL_WindowEvent& event, InputState& state) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
      state.SetFocused(false);
      break;
    // Back in view counts as back: the next time it goes, the game pauses again.
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
      state.SetFocused(true);
      break;
    default:
      break;
  }
}

}  // namespace

void SdlInput::MouseButtonEvent(const SDL_MouseButtonEvent& event, bool down, InputState& state) {
  if (event.which == SDL_TOUCH_MOUSEID) return;
  const int button = ButtonIndex(event.button);
  if (button < 0) return;
  const Vector2 at = MousePixels(event.x, event.y, state);
  // The mouse moves first, so a click lands where it happened even if no motion event came before
  // it.
  state.MoveMouse(at);
  if (mouseAsTouch_ && button == 0) {
    if (down && !mouseTouchDown_) {
      // Keeps BeginTouch's answer: if the state refuses the touch, the later moves and the release
      // are not sent either.
      mouseTouchDown_ = state.BeginTouch(kMouseFinger, at);
    } else if (!down && mouseTouchDown_) {
      state.EndTouch(kMouseFinger, at);
      mouseTouchDown_ = false;
    }
    // With mouseAsTouch_ on, the left button acts as a finger and is not reported as a button too.
    return;
  }
  if (down) {
    state.PressButton(button);
  } else {
    state.ReleaseButton(button);
  }
}

void SdlInput::FingerEvent(const SDL_TouchFingerEvent& event, InputState& state) {
  if (event.touchId == SDL_MOUSE_TOUCHID) return;  // made up from the mouse
  // SDL's y runs from 0 at the top to 1 at the bottom, so 0.25 becomes 0.75 of the height from the
  // bottom.
  const Vector2 at = state.FractionToPixels(event.x, 1.0 - static_cast<double>(event.y));
  const int id = FingerId(event.touchId, event.fingerId, event.type == SDL_FINGERDOWN);
  if (id < 0) return;
  if (event.type == SDL_FINGERDOWN) {
    state.BeginTouch(id, at);
  } else if (event.type == SDL_FINGERMOTION) {
    state.MoveTouch(id, at);
  } else {
    state.EndTouch(id, at);
    // SDL may use a finger id again, so the entry is dropped and the next touch is given an id
    // afresh.
    fingers_.erase({event.touchId, event.fingerId});
  }
}

void SdlInput::HandleEvent(const SDL_Event& event, InputState& state) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      KeyEvent(event.key, state);
      return;
    case SDL_TEXTINPUT:
      state.Type(event.text.text);
      return;
    case SDL_MOUSEMOTION: {
      // Motion that SDL makes up from a finger; FingerEvent already handles that finger, so using
      // this would count it twice.
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      const Vector2 at = MousePixels(event.motion.x, event.motion.y, state);
      state.MoveMouse(at);
      if (mouseAsTouch_ && mouseTouchDown_) state.MoveTouch(kMouseFinger, at);
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      MouseButtonEvent(event.button, event.type == SDL_MOUSEBUTTONDOWN, state);
      return;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
      const float notches = static_cast<float>(event.wheel.y);
      // With a flipped direction SDL's sign is reversed, so -2 is passed on as 2.
      state.Scroll(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches);
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      FingerEvent(event.tfinger, state);
      return;
    case SDL_WINDOWEVENT:
      WindowEvent(event.window, state);
      if (other_) other_(event);
      return;
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device, which is a device index; for a removed one it is the instance id. So
      // OpenPad looks up the instance id and keeps it for ClosePad to compare.
      OpenPad(event.cdevice.which);
      return;
    case SDL_CONTROLLERDEVICEREMOVED:
      ClosePad(event.cdevice.which, state);
      return;
    default:
      if (other_) other_(event);
      return;
  }
}

void SdlInput::OpenPad(int deviceIndex) {
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  for (const auto& pad : pads_) {
    if (pad->id == id) return;  // SDL announces pads present at start-up and may repeat itself
  }
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    Log::Warning(std::string("Game controller could not be opened: ") + SDL_GetError());
    return;
  }
  // The lowest slot no open pad holds, so a pad plugged in again never shares another's fingers.
  int slot = 0;
  // With slots 0 and 2 taken this stops at 1.
  while (std::any_of(pads_.begin(), pads_.end(), [slot](const auto& pad) { return pad->slot == slot; }))
    ++slot;
  if (slot >= kMaxPads) {
    Log::Warning("Game controller not played: " + std::to_string(kMaxPads) + " are plugged in already");
    // The controller is not in pads_, so the destructor would not close it.
    SDL_GameControllerClose(controller);
    return;
  }
  pads_.push_back(std::make_unique<Pad>(Pad{controller, id, slot}));
  const char* name = SDL_GameControllerName(controller);
  Log::Info(std::string("Game controller connected: ") + (name ? name : "unnamed"));
}

void SdlInput::ClosePad(SDL_JoystickID id, InputState& state) {
  for (auto it = pads_.begin(); it != pads_.end(); ++it) {
    if ((*it)->id != id) continue;
    // UpdateGamepads sends releases only for open pads, so whatever this one holds must be let go
    // here. The count cannot be relied on for that: with slots 0 and 1 in use, unplugging slot 0
    // leaves it at 2.
    state.LetGoOfPad((*it)->slot);
    SDL_GameControllerClose((*it)->controller);
    pads_.erase(it);
    return;
  }
}

void SdlInput::UpdateGamepads(InputState& state) {
  state.SetGamepadZones(zones_);
  // The state's pads are slots: a pad keeps its slot while another is unplugged.
  int slots = 0;
  for (const auto& pad : pads_) slots = std::max(slots, pad->slot + 1);
  // Sent before the early return, so unplugging the last pad brings the count to 0. Pads in slots
  // 0 and 2 give 3, with slot 1 empty.
  state.SetGamepadCount(slots);
  if (pads_.empty()) return;
  // Refreshes the values that the button and axis reads below return.
  SDL_GameControllerUpdate();
  static const struct {
    SDL_GameControllerButton sdl;
    PadButton button;
  } kButtons[] = {
      {SDL_CONTROLLER_BUTTON_A, PadButton::A},
      {SDL_CONTROLLER_BUTTON_B, PadButton::B},
      {SDL_CONTROLLER_BUTTON_X, PadButton::X},
      {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
      {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
      {SDL_CONTROLLER_BUTTON_GUIDE, PadButton::Guide},
      {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
      {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadButton::LeftStick},
      {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadButton::RightStick},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::Up},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::Down},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::Left},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::Right},
  };
  const auto axis = [](SDL_GameController* c, SDL_GameControllerAxis a) {
    return static_cast<float>(SDL_GameControllerGetAxis(c, a)) /
           static_cast<float>(GamepadReading::kAxisFull);
  };
  for (auto& pad : pads_) {
    SDL_GameController* c = pad->controller;
    for (const auto& b : kButtons) {
      // The button's current position is sent every frame, up or down, not just its changes.
      if (SDL_GameControllerGetButton(c, b.sdl) != 0) {
        state.PressPadButton(pad->slot, b.button);
      } else {
        state.ReleasePadButton(pad->slot, b.button);
      }
    }
    // The driver's sticks point down in y; the game's up.
    state.MovePadStick(pad->slot, PadSide::Left,
                       {axis(c, SDL_CONTROLLER_AXIS_LEFTX), -axis(c, SDL_CONTROLLER_AXIS_LEFTY)});
    state.MovePadStick(pad->slot, PadSide::Right,
                       {axis(c, SDL_CONTROLLER_AXIS_RIGHTX), -axis(c, SDL_CONTROLLER_AXIS_RIGHTY)});
    state.PullPadTrigger(pad->slot, PadSide::Left, axis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
    state.PullPadTrigger(pad->slot, PadSide::Right, axis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
  }
}

}  // namespace shamble
