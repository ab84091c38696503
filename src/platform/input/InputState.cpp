/*
 * Holds the input of the current frame: what is held, what went down or up, the touches, the pads
 * and a list of events that describes the changes. Poll runs one frame: BeginFrame drops the last
 * frame's edges, the source feeds in new input through calls such as PressKey and BeginTouch,
 * PlayGamepads applies the pads to the same state, and the actions are dispatched last. The calls
 * that feed in input also pass through Note, which keeps an event unless quiet_ is set. Positions
 * are stored in pixels and noted as fractions of the screen size.
 */
#include "platform/input/InputState.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/input/GamepadButtons.h"
#include "platform/input/InputSource.h"

namespace shamble {

namespace {

float ToPixels(double fraction, int size) { return static_cast<float>(fraction * static_cast<double>(size)); }

// The shortest decimal fraction that converts back to exactly `pixels`, so recordings read well.
double ToFraction(float pixels, int size) {
  if (size <= 0) return 0.0;
  const double exact = static_cast<double>(pixels) / static_cast<double>(size);
  // Adds digits until the fraction gives the same float again. For 640 of 1920, 0.3333 gives
  // 639.936, and 0.33333333 is the first that rounds to 640. 17 digits are enough to restore any
  // double, so the last try equals exact.
  for (int digits = 4; digits <= 17; ++digits) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*g", digits, exact);
    const double candidate = std::strtod(text, nullptr);
    if (ToPixels(candidate, size) == pixels) return candidate;
  }
  return exact;
}

}  // namespace

InputState::InputState() {
  // Each pad gets its own block of finger ids, because FindTouch knows touches by id alone and two
  // pads would otherwise move each other's fingers.
  for (int pad = 0; pad < kMaxPads; ++pad) {
    pads_[pad].touches =
        GamepadTouches(GamepadTouches::kFirstGamepadFinger + pad * GamepadTouches::kFingersPerGamepad);
  }
}

void InputState::Poll(InputSource* source, int64_t frameIndex, double frameStartTime) {
  BeginFrame();
  if (source) source->BeginFrame(frameIndex, frameStartTime, *this);
  // A negative lastPollStart_ stands for no earlier poll, so the step is 0 then rather than the
  // whole time since the clock's start.
  const double dt = lastPollStart_ < 0.0 ? 0.0 : frameStartTime - lastPollStart_;
  lastPollStart_ = frameStartTime;
  PlayGamepads(static_cast<float>(dt));
  if (capture_ && capture_(*this)) Withhold();
  DispatchActions();
}

// Clears held state as well as edges, so a key that is still physically down counts as up:
// ReleaseKey ignores its later release, and only another PressKey brings it back. frameEvents_ is
// left alone, so the frame's events can still be read.
void InputState::Withhold() {
  held_.reset();
  wentDown_.reset();
  wentUp_.reset();
  buttonHeld_.reset();
  buttonDown_.reset();
  buttonUp_.reset();
  wheel_ = 0.0f;
  text_.clear();
  touches_.clear();
  for (PadSlot& pad : pads_) {
    pad.held.reset();
    pad.wentDown.reset();
    pad.wentUp.reset();
  }
  actions_.DropTriggers();
}

void InputState::BeginFrame() {
  wentDown_.reset();
  wentUp_.reset();
  buttonDown_.reset();
  buttonUp_.reset();
  wheel_ = 0.0f;
  text_.clear();
  frameEvents_.clear();
  actions_.DropTriggers();
  for (PadSlot& pad : pads_) {
    pad.wentDown.reset();
    pad.wentUp.reset();
  }
  // Ended touches are erased before pending ends are promoted. A tap that begins and ends within
  // frame 1 shows Began in frame 1 and Ended in frame 2, and is erased in frame 3; promoting first
  // would erase it unseen.
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                [](const TouchSlot& slot) {
                                  return slot.touch.phase == TouchPhase::Ended ||
                                         slot.touch.phase == TouchPhase::Canceled;
                                }),
                 touches_.end());
  for (TouchSlot& slot : touches_) {
    slot.touch.phase = slot.pendingEnd ? *slot.pendingEnd : TouchPhase::Stationary;
    slot.pendingEnd.reset();
    slot.touch.deltaPosition = {};
    slot.frameStart = slot.touch.position;
    slot.isNew = false;
  }
}

// Starts over with a default-constructed state, which also forgets capture_, the gamepad zones and
// the time of the last poll; only the screen size and the emptied actions are carried over.
void InputState::Reset() {
  const int width = screenWidth_;
  const int height = screenHeight_;
  // The actions keep counting ids, so a handler id kept from before never removes a newcomer.
  InputActions actions = std::move(actions_);
  actions.Clear();
  *this = InputState();
  actions_ = std::move(actions);
  screenWidth_ = width;
  screenHeight_ = height;
}

// Touches and the mouse are stored in pixels and are not rescaled; the new size counts for later
// conversions.
void InputState::SetScreenSize(int width, int height) {
  screenWidth_ = width;
  screenHeight_ = height;
}

Vector2 InputState::FractionToPixels(double x, double y) const {
  return {ToPixels(x, screenWidth_), ToPixels(y, screenHeight_)};
}

// The returned reference is good only until the next Note, since frameEvents_ may move its
// elements as it grows. So callers finish whatever may note an event itself, such as Plugged,
// before they ask for theirs. While quiet_ is set, they fill a scratch event that the next quiet
// Note overwrites.
InputEvent& InputState::Note(InputEventKind kind) {
  InputEvent& event = quiet_ ? (quietEvent_ = InputEvent()) : frameEvents_.emplace_back();
  event.kind = kind;
  return event;
}

InputEvent& InputState::NotePad(InputEventKind kind, int pad) {
  InputEvent& event = Note(kind);
  event.pad = pad;
  return event;
}

// ---- gamepads ------------------------------------------------------------------------------

InputState::PadSlot* InputState::Pad(int pad) { return pad >= 0 && pad < kMaxPads ? &pads_[pad] : nullptr; }

// The overload above also finds pads not yet plugged in, so that their first input can plug them
// in. This one hides them, and queries on such a pad answer as if it were at rest.
const InputState::PadSlot* InputState::Pad(int pad) const {
  return pad >= 0 && pad < gamepadCount_ && pad < kMaxPads ? &pads_[pad] : nullptr;
}

void InputState::SetGamepadCount(int count) {
  count = std::clamp(count, 0, kMaxPads);
  if (count == gamepadCount_) return;
  // An unplugged pad lets go of what it held, as the game saw it held; the releases are
  // consequences of the count, so they are not kept as events of their own.
  const bool wasQuiet = quiet_;
  quiet_ = true;
  // Must run before gamepadCount_ shrinks: MovePadStick and PullPadTrigger call Plugged, and for a
  // pad already beyond the count that would raise the count again.
  for (int pad = count; pad < gamepadCount_; ++pad) LetGoOfPad(pad);
  quiet_ = wasQuiet;
  gamepadCount_ = count;
  Note(InputEventKind::Gamepads).pad = count;
}

void InputState::LetGoOfPad(int pad) {
  for (int b = 0; b < kPadButtonCount; ++b) ReleasePadButton(pad, static_cast<PadButton>(b));
  MovePadStick(pad, PadSide::Left, {});
  MovePadStick(pad, PadSide::Right, {});
  PullPadTrigger(pad, PadSide::Left, 0.0f);
  PullPadTrigger(pad, PadSide::Right, 0.0f);
}

void InputState::SetTouchScreen(bool present) {
  if (present == touchScreen_) return;
  touchScreen_ = present;
  Note(InputEventKind::TouchScreen).down = present;
}

// Pads are counted up to and including this one: input from pad 2 with none plugged in gives a
// count of 3. The Gamepads event is noted before the input that caused it.
void InputState::Plugged(int pad) {
  if (pad >= gamepadCount_) SetGamepadCount(pad + 1);
}

void InputState::PressPadButton(int pad, PadButton button) {
  PadSlot* slot = Pad(pad);
  const size_t b = static_cast<size_t>(button);
  if (!slot) return;
  Plugged(pad);
  if (slot->held[b]) return;
  slot->held[b] = true;
  slot->wentDown[b] = true;
  InputEvent& event = NotePad(InputEventKind::PadButton, pad);
  event.padButton = button;
  event.down = true;
}

void InputState::ReleasePadButton(int pad, PadButton button) {
  PadSlot* slot = Pad(pad);
  const size_t b = static_cast<size_t>(button);
  if (!slot || !slot->held[b]) return;
  slot->held[b] = false;
  slot->wentUp[b] = true;
  InputEvent& event = NotePad(InputEventKind::PadButton, pad);
  event.padButton = button;
  event.down = false;
}

void InputState::MovePadStick(int pad, PadSide stick, Vector2 tilt) {
  PadSlot* slot = Pad(pad);
  if (!slot) return;
  const float length = tilt.Length();
  // The direction stays: (1, 1) becomes about (0.71, 0.71), while (0.3, 0) is left as it is. This
  // comes before the comparison, so the same over-long tilt given again is not noted twice.
  if (length > 1.0f) tilt = tilt / length;
  Vector2& at = slot->sticks[static_cast<size_t>(stick)];
  if (at == tilt) return;
  Plugged(pad);
  at = tilt;
  InputEvent& event = NotePad(InputEventKind::Stick, pad);
  event.side = stick;
  event.x = tilt.x;
  event.y = tilt.y;
}

void InputState::PullPadTrigger(int pad, PadSide trigger, float amount) {
  PadSlot* slot = Pad(pad);
  if (!slot) return;
  amount = std::clamp(amount, 0.0f, 1.0f);
  float& at = slot->triggers[static_cast<size_t>(trigger)];
  if (at == amount) return;
  Plugged(pad);
  at = amount;
  InputEvent& event = NotePad(InputEventKind::Trigger, pad);
  event.side = trigger;
  event.amount = amount;
}

bool InputState::PadButtonHeld(int pad, PadButton button) const {
  const PadSlot* slot = Pad(pad);
  const size_t b = static_cast<size_t>(button);
  // wentDown counts too, so a button pressed and released within one frame is seen as held for
  // that frame. ButtonHeld does the same for the mouse.
  return slot && (slot->held[b] || slot->wentDown[b]);
}

bool InputState::PadButtonWentDown(int pad, PadButton button) const {
  const PadSlot* slot = Pad(pad);
  return slot && slot->wentDown[static_cast<size_t>(button)];
}

bool InputState::PadButtonWentUp(int pad, PadButton button) const {
  const PadSlot* slot = Pad(pad);
  return slot && slot->wentUp[static_cast<size_t>(button)];
}

bool InputState::PadButtonHeld(PadButton button) const {
  for (int pad = 0; pad < gamepadCount_; ++pad) {
    if (PadButtonHeld(pad, button)) return true;
  }
  return false;
}

bool InputState::PadButtonWentDown(PadButton button) const {
  for (int pad = 0; pad < gamepadCount_; ++pad) {
    if (PadButtonWentDown(pad, button)) return true;
  }
  return false;
}

Vector2 InputState::PadStick(int pad, PadSide stick) const {
  const PadSlot* slot = Pad(pad);
  return slot ? slot->sticks[static_cast<size_t>(stick)] : Vector2{};
}

float InputState::PadTrigger(int pad, PadSide trigger) const {
  const PadSlot* slot = Pad(pad);
  return slot ? slot->triggers[static_cast<size_t>(trigger)] : 0.0f;
}

GamepadState InputState::PadMeaning(int pad) const {
  PadPose pose;
  pose.leftStick = PadStick(pad, PadSide::Left);
  pose.rightTrigger = PadTrigger(pad, PadSide::Right);
  pose.a = PadButtonHeld(pad, PadButton::A);
  pose.b = PadButtonHeld(pad, PadButton::B);
  pose.x = PadButtonHeld(pad, PadButton::X);
  pose.y = PadButtonHeld(pad, PadButton::Y);
  pose.leftShoulder = PadButtonHeld(pad, PadButton::LeftShoulder);
  pose.rightShoulder = PadButtonHeld(pad, PadButton::RightShoulder);
  return GamepadStateOf(pose);
}

void InputState::SetGamepadZones(const GamepadZones& zones) {
  gamepadZones_ = zones;
  for (PadSlot& pad : pads_) pad.touches.SetZones(zones);
}

void InputState::PlayGamepads(float dt) {
  const bool wasQuiet = quiet_;
  // What the pads do to the rest of the state follows from pad events already noted; noting it as
  // well would make a replay apply it twice.
  quiet_ = true;
  for (int pad = 0; pad < kMaxPads; ++pad) {
    PadSlot& slot = pads_[pad];
    if (pad >= gamepadCount_) {
      slot.touches.Release(*this);
      slot.pointer.Release(*this);
    } else if (gamepadPointer_) {
      slot.touches.Release(*this);
      slot.pointer.Apply(PadMeaning(pad), PadButtonHeld(pad, PadButton::A), dt, *this);
    } else {
      slot.pointer.Release(*this);
      slot.touches.Apply(PadMeaning(pad), *this);
    }
  }
  quiet_ = wasQuiet;
}

void InputState::NotePosition(InputEvent& event, Vector2 pixels) const {
  event.hasPosition = true;
  event.x = ToFraction(pixels.x, screenWidth_);
  event.y = ToFraction(pixels.y, screenHeight_);
}

void InputState::PressKey(Key key) {
  // A press of a key already held, such as a keyboard's auto-repeat, is neither an edge nor an
  // event and fires no action.
  if (held_[Index(key)]) return;
  held_[Index(key)] = true;
  wentDown_[Index(key)] = true;
  actions_.KeyWentDown(key);
  InputEvent& event = Note(InputEventKind::Key);
  event.key = key;
  event.down = true;
}

void InputState::ReleaseKey(Key key) {
  if (!held_[Index(key)]) return;
  held_[Index(key)] = false;
  wentUp_[Index(key)] = true;
  InputEvent& event = Note(InputEventKind::Key);
  event.key = key;
  event.down = false;
}

void InputState::PressButton(int button) {
  if (!ValidButton(button) || buttonHeld_[Bit(button)]) return;
  buttonHeld_[Bit(button)] = true;
  buttonDown_[Bit(button)] = true;
  InputEvent& event = Note(InputEventKind::Button);
  event.button = button;
  event.down = true;
}

void InputState::ReleaseButton(int button) {
  if (!ValidButton(button) || !buttonHeld_[Bit(button)]) return;
  buttonHeld_[Bit(button)] = false;
  buttonUp_[Bit(button)] = true;
  InputEvent& event = Note(InputEventKind::Button);
  event.button = button;
  event.down = false;
}

bool InputState::ButtonHeld(int button) const {
  return ValidButton(button) && (buttonHeld_[Bit(button)] || buttonDown_[Bit(button)]);
}
bool InputState::ButtonWentDown(int button) const { return ValidButton(button) && buttonDown_[Bit(button)]; }
bool InputState::ButtonWentUp(int button) const { return ValidButton(button) && buttonUp_[Bit(button)]; }

void InputState::MoveMouse(Vector2 pixels) {
  mouse_ = pixels;
  NotePosition(Note(InputEventKind::Mouse), pixels);
}

void InputState::Scroll(float amount) {
  wheel_ += amount;
  Note(InputEventKind::Wheel).wheel = amount;
}

InputState::TouchSlot* InputState::FindTouch(int fingerId) {
  for (TouchSlot& slot : touches_) {
    if (slot.touch.fingerId == fingerId) return &slot;
  }
  return nullptr;
}

bool InputState::BeginTouch(int fingerId, Vector2 pixels) {
  // An id stays taken until BeginFrame erases its ended touch, so a finger that ends and begins
  // again within one frame is refused.
  if (FindTouch(fingerId)) return false;
  touches_.push_back({Touch{fingerId, pixels, {}, TouchPhase::Began}, pixels, true, std::nullopt});
  InputEvent& event = Note(InputEventKind::Touch);
  event.touchId = fingerId;
  event.phase = TouchPhase::Began;
  NotePosition(event, pixels);
  return true;
}

bool InputState::MoveTouch(int fingerId, Vector2 pixels) {
  TouchSlot* slot = FindTouch(fingerId);
  if (!slot || slot->touch.phase == TouchPhase::Ended || slot->touch.phase == TouchPhase::Canceled)
    return false;
  slot->touch.position = pixels;
  // A touch that began in this frame keeps Began, and no movement, for the whole frame.
  if (!slot->isNew) {
    // Measured from the start of the frame, not from the last move: going from 100 to 110 to 130
    // gives 30, and a way back to 100 gives Stationary.
    slot->touch.deltaPosition = pixels - slot->frameStart;
    slot->touch.phase = pixels == slot->frameStart ? TouchPhase::Stationary : TouchPhase::Moved;
  }
  InputEvent& event = Note(InputEventKind::Touch);
  event.touchId = fingerId;
  event.phase = TouchPhase::Moved;
  NotePosition(event, pixels);
  return true;
}

bool InputState::EndTouch(int fingerId, std::optional<Vector2> pixels, bool canceled) {
  TouchSlot* slot = FindTouch(fingerId);
  if (!slot || slot->pendingEnd || slot->touch.phase == TouchPhase::Ended ||
      slot->touch.phase == TouchPhase::Canceled)
    return false;
  if (pixels) {
    slot->touch.position = *pixels;
    if (!slot->isNew) slot->touch.deltaPosition = *pixels - slot->frameStart;
  }
  const TouchPhase end = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
  // The end waits for the next BeginFrame, since one phase field cannot show Began and Ended in
  // the same frame. The event below is noted at once all the same.
  if (slot->isNew) {
    slot->pendingEnd = end;
  } else {
    slot->touch.phase = end;
  }
  InputEvent& event = Note(InputEventKind::Touch);
  event.touchId = fingerId;
  event.phase = end;
  if (pixels) NotePosition(event, *pixels);
  return true;
}

void InputState::Type(std::string_view text) {
  text_ += text;
  Note(InputEventKind::Text).name = std::string(text);
}

void InputState::TriggerAction(std::string_view action) {
  // The handlers wait for the dispatch; a trigger still waiting when the next BeginFrame comes is
  // dropped.
  actions_.Trigger(action);
  Note(InputEventKind::Action).name = std::string(action);
}

void InputState::NoteSet(const std::string& field, const nlohmann::json& value) {
  InputEvent& event = Note(InputEventKind::Set);
  event.name = field;
  event.value = value;
}

}  // namespace shamble
