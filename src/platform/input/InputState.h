#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/Gamepad.h"
#include "platform/input/GamepadPointer.h"
#include "platform/input/GamepadTouches.h"
#include "platform/input/InputActions.h"
#include "platform/input/InputScript.h"
#include "platform/input/Key.h"
#include "platform/input/Touch.h"

namespace shamble {

class InputSource;

// What the game reads about input in the current frame. Sources write it in the input phase;
// tests write it directly. Every change is also kept as a script event for the recorder.
class InputState {
 public:
  static constexpr int kButtonCount = 3;  // 0 left, 1 right, 2 middle

  InputState();

  // ---- the input phase ------------------------------------------------------------------
  // Lets go of the last frame's edges, lets `source` (if any) fill this frame, plays the pads
  // (PlayGamepads), then fires the actions triggered in it.
  void Poll(InputSource* source, int64_t frameIndex, double frameStartTime);
  // What the game makes of the pads' buttons and sticks: in a level they press virtual touches
  // (GamepadTouches, in the zones set here), in the menus they move the mouse (GamepadPointer).
  // These touches and mouse moves are not kept as script events, since playing the pads' events
  // makes them again. `dt` is the time since the last frame (the pointer's speed).
  void PlayGamepads(float dt);
  void SetGamepadZones(const GamepadZones& zones);
  // The first and last step of Poll, for tests that write the state themselves.
  void BeginFrame();
  void DispatchActions() { actions_.Dispatch(); }
  // Nothing held, no touches, no actions or handlers; the screen size stays.
  void Reset();
  // Something drawn over the whole game (a full-screen advertisement) may take a frame's input:
  // Poll asks it after the source has written the frame and before any action fires, and when it
  // says true the game sees none of that input (Withhold). Empty: the game sees everything.
  using Capture = std::function<bool(const InputState&)>;
  void SetCapture(Capture capture) { capture_ = std::move(capture); }
  // Lets go of everything this frame holds (keys, buttons, touches, wheel, text, triggered
  // actions) without reporting it as let go: a press taken here never reaches the game, nor does
  // its release. The mouse stays where it is, and the frame's events stay for the recorder.
  void Withhold();

  // ---- writing: sources and tests --------------------------------------------------------
  void SetScreenSize(int width, int height);
  // A press of a key already held, or a release of one not held, changes nothing.
  void PressKey(Key key);
  void ReleaseKey(Key key);
  void PressButton(int button);
  void ReleaseButton(int button);
  void MoveMouse(Vector2 pixels);
  void Scroll(float amount);  // adds to this frame's wheel value
  // False (and no change) for a touch that is already down, or for one that is not.
  bool BeginTouch(int fingerId, Vector2 pixels);
  bool MoveTouch(int fingerId, Vector2 pixels);
  bool EndTouch(int fingerId, std::optional<Vector2> pixels = std::nullopt, bool canceled = false);
  void Type(std::string_view text);
  void TriggerAction(std::string_view action);
  // A controller's button or stick; pads 0..kMaxPads-1, others are ignored. A pad that says
  // something counts as plugged in (gamepadCount is at least its index + 1).
  void PressPadButton(int pad, PadButton button);
  void ReleasePadButton(int pad, PadButton button);
  // -1..1 each way, +y up; a tilt past 1 is cut back to 1.
  void MovePadStick(int pad, PadSide stick, Vector2 tilt);
  // 0 at rest .. 1 pulled all the way.
  void PullPadTrigger(int pad, PadSide trigger, float amount);
  // Every button of the pad up, its sticks and triggers at rest.
  void LetGoOfPad(int pad);
  // A script's set, applied by its runner; kept only so a recording holds it too.
  void NoteSet(const std::string& field, const nlohmann::json& value);

  // ---- reading ---------------------------------------------------------------------------
  // Held in this frame. A key that went down counts as held in that frame even when it also went
  // up in it, so the shortest tap still reaches code that only asks for held keys.
  bool KeyHeld(Key key) const { return held_[Index(key)] || wentDown_[Index(key)]; }
  bool KeyWentDown(Key key) const { return wentDown_[Index(key)]; }
  bool KeyWentUp(Key key) const { return wentUp_[Index(key)]; }
  bool ButtonHeld(int button) const;
  bool ButtonWentDown(int button) const;
  bool ButtonWentUp(int button) const;
  Vector2 mousePosition() const { return mouse_; }  // pixels from the bottom-left corner
  float wheel() const { return wheel_; }
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& TouchAt(int index) const { return touches_[static_cast<size_t>(index)].touch; }
  const std::string& text() const { return text_; }
  // Game controllers plugged in now (the SDL source counts them; scripts and tests set it). A
  // pad at or past the count holds nothing: its buttons are let go and its sticks rest.
  int gamepadCount() const { return gamepadCount_; }
  void SetGamepadCount(int count);
  // Whether the device has a touch screen (the window's source asks the system; scripts say so).
  // What the game offers first depends on it: touch controls where a finger can play them.
  bool touchScreen() const { return touchScreen_; }
  void SetTouchScreen(bool present);
  // Whether the window (on the web, the visible page) has the player's attention; a level pauses
  // itself in the frame it goes away (lostFocus).
  bool focused() const { return focused_; }
  bool lostFocus() const { return lostFocus_; }
  void SetFocused(bool focused);
  // Any plugged-in pad's button, in this frame (went down: pressed in this frame).
  bool PadButtonHeld(PadButton button) const;
  bool PadButtonWentDown(PadButton button) const;
  bool PadButtonHeld(int pad, PadButton button) const;
  bool PadButtonWentDown(int pad, PadButton button) const;
  bool PadButtonWentUp(int pad, PadButton button) const;
  Vector2 PadStick(int pad, PadSide stick) const;
  float PadTrigger(int pad, PadSide trigger) const;
  // The game's meaning of pad `pad` now (GamepadStateOf).
  GamepadState PadMeaning(int pad) const;
  int screenWidth() const { return screenWidth_; }
  // The game's menus ask for it: a gamepad then moves the mouse and clicks its left button instead
  // of pressing the levels' virtual touches.
  void SetGamepadPointer(bool on) { gamepadPointer_ = on; }
  bool gamepadPointer() const { return gamepadPointer_; }
  int screenHeight() const { return screenHeight_; }
  // Screen fractions from the bottom-left corner to pixels; the one conversion scripts and their
  // recordings share, so a recorded position replays to the same pixel.
  Vector2 FractionToPixels(double x, double y) const;
  InputActions& actions() { return actions_; }
  // This frame's changes as script events (positions as screen fractions; t left at 0).
  const std::vector<InputEvent>& frameEvents() const { return frameEvents_; }

 private:
  struct TouchSlot {
    Touch touch;
    Vector2 frameStart;  // where it was when this frame began
    bool isNew = true;   // began in this frame: no movement yet, whatever happens in it
    // Lifted (or cancelled) in the frame it began: it is seen as began now and ended next frame,
    // so a tap shorter than a frame still reaches code that waits for a touch to begin.
    std::optional<TouchPhase> pendingEnd;
  };

  static size_t Index(Key key) { return static_cast<size_t>(key); }
  static size_t Bit(int button) { return static_cast<size_t>(button); }
  static bool ValidButton(int button) { return button >= 0 && button < kButtonCount; }
  struct PadSlot {
    std::bitset<kPadButtonCount> held;
    std::bitset<kPadButtonCount> wentDown;
    std::bitset<kPadButtonCount> wentUp;
    Vector2 sticks[2];
    float triggers[2] = {0.0f, 0.0f};
    GamepadTouches touches{0};
    GamepadPointer pointer;
  };

  TouchSlot* FindTouch(int fingerId);
  PadSlot* Pad(int pad);
  const PadSlot* Pad(int pad) const;
  void Plugged(int pad);
  InputEvent& Note(InputEventKind kind);
  InputEvent& NotePad(InputEventKind kind, int pad);
  void NotePosition(InputEvent& event, Vector2 pixels) const;

  std::bitset<kKeyCount> held_;
  std::bitset<kKeyCount> wentDown_;
  std::bitset<kKeyCount> wentUp_;
  std::bitset<kButtonCount> buttonHeld_;
  std::bitset<kButtonCount> buttonDown_;
  std::bitset<kButtonCount> buttonUp_;
  Vector2 mouse_;
  float wheel_ = 0.0f;
  std::vector<TouchSlot> touches_;
  std::string text_;
  int gamepadCount_ = 0;
  bool touchScreen_ = false;
  bool focused_ = true;
  bool lostFocus_ = false;
  PadSlot pads_[kMaxPads];
  GamepadZones gamepadZones_;
  double lastPollStart_ = -1.0;
  // While the pads press their virtual touches: nothing is kept for the recorder.
  bool quiet_ = false;
  InputEvent quietEvent_;
  int screenWidth_ = 1920;
  bool gamepadPointer_ = false;
  int screenHeight_ = 1080;
  InputActions actions_;
  std::vector<InputEvent> frameEvents_;
  Capture capture_;
};

}  // namespace shamble
