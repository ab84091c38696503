/*
 * Holds one frame's input as the game sees it, and beside it the list of events that led there.
 * Poll clears the last frame's edges, lets the source write, may withhold the result, and fires
 * actions last. The writing methods change the state and note an event with positions as screen
 * fractions, so a recording can be replayed through the same methods. Touches live in slots that
 * outlast the frame in which they end, so that the game gets to see the end.
 */
#include "platform/input/InputState.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/input/InputSource.h"

namespace shamble {

namespace {

// ToFraction tests its candidates with this same function, so a change to the rounding here
// applies to recording and replay alike.
float ToPixels(double fraction, int size) { return static_cast<float>(fraction * static_cast<double>(size)); }

// The shortest decimal fraction that converts back to exactly `pixels`, so recordings read well.
double ToFraction(float pixels, int size) {
  // Tries 4 significant digits, then more. 480 of 1920 gives 0.25 at once; 640 of 1920 fails with
  // 0.3333, which comes to 639.936, and settles at 0.33333333. 17 digits are enough to restore any
  // double.
  if (size <= 0) return 0.0;
  const double exact = static_cast<double>(pixels) / static_cast<double>(size);
  for (int digits = 4; digits <= 17; ++digits) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*g", digits, exact);
    const double candidate = std::strtod(text, nullptr);
    if (ToPixels(candidate, size) == pixels) return candidate;
  }
  return exact;
}

}  // namespace

void InputState::Poll(InputSource* source, int64_t frameIndex, double frameStartTime) {
  BeginFrame();
  if (source) source->BeginFrame(frameIndex, frameStartTime, *this);
  // Has to stand between the source and the dispatch: earlier there is nothing to judge, later the
  // actions have fired.
  if (capture_ && capture_(*this)) Withhold();
  DispatchActions();
}

// Clearing held_ without setting wentUp_ is what hides the release: ReleaseKey later finds the key
// not held and returns. Touches work alike, as MoveTouch and EndTouch no longer find their slot.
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
  actions_.DropTriggers();
}

// Ended touches are erased before pending ends are applied; the other way round, a short tap would
// vanish unseen. A finger that taps within frame 5 is Began in 5, Ended in 6 and gone in 7.
void InputState::BeginFrame() {
  wentDown_.reset();
  wentUp_.reset();
  buttonDown_.reset();
  buttonUp_.reset();
  wheel_ = 0.0f;
  text_.clear();
  frameEvents_.clear();
  actions_.DropTriggers();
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

// The capture, the mouse position and the gamepad settings also return to their defaults, so a
// capture must be set again afterwards.
void InputState::Reset() {
  const int width = screenWidth_;
  const int height = screenHeight_;
  // The actions keep counting ids, so a handler id kept from before never removes a newcomer.
  InputActions actions = std::move(actions_);
  actions.Clear();
  *this = InputState();
  // Must follow the assignment above, which replaces every member.
  actions_ = std::move(actions);
  screenWidth_ = width;
  screenHeight_ = height;
}

// Positions already stored in pixels are not rescaled; only later conversions use the new size.
void InputState::SetScreenSize(int width, int height) {
  screenWidth_ = width;
  screenHeight_ = height;
}

Vector2 InputState::FractionToPixels(double x, double y) const {
  return {ToPixels(x, screenWidth_), ToPixels(y, screenHeight_)};
}

// The reference points into a vector, so it is good only until the next Note.
InputEvent& InputState::Note(InputEventKind kind) {
  InputEvent& event = frameEvents_.emplace_back();
  event.kind = kind;
  return event;
}

void InputState::NotePosition(InputEvent& event, Vector2 pixels) const {
  event.hasPosition = true;
  event.x = ToFraction(pixels.x, screenWidth_);
  event.y = ToFraction(pixels.y, screenHeight_);
}

void InputState::PressKey(Key key) {
  // Keeps repeated presses from making new edges, triggers or events.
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
  // The range test comes first because indexing a bitset out of range is undefined.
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

// The state keeps the sum, the events the single steps: 1 then 2 reads as 3 and replays as 1 and
// 2.
void InputState::Scroll(float amount) {
  wheel_ += amount;
  Note(InputEventKind::Wheel).wheel = amount;
}

// Also finds touches that ended in this frame, so their id can't begin again until BeginFrame
// erases them. The pointer is lost once touches_ grows or shrinks.
InputState::TouchSlot* InputState::FindTouch(int fingerId) {
  for (TouchSlot& slot : touches_) {
    if (slot.touch.fingerId == fingerId) return &slot;
  }
  return nullptr;
}

bool InputState::BeginTouch(int fingerId, Vector2 pixels) {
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
    // Measured from the start of the frame, not the last move: from x 100 to 110 and then 130
    // gives 30, and a return to 100 makes it Stationary again.
    slot->touch.deltaPosition = pixels - slot->frameStart;
    slot->touch.phase = pixels == slot->frameStart ? TouchPhase::Stationary : TouchPhase::Moved;
  }
  InputEvent& event = Note(InputEventKind::Touch);
  event.touchId = fingerId;
  // The event says Moved even where the state shows Began or Stationary, since it records the
  // call.
  event.phase = TouchPhase::Moved;
  NotePosition(event, pixels);
  return true;
}

bool InputState::EndTouch(int fingerId, std::optional<Vector2> pixels, bool canceled) {
  TouchSlot* slot = FindTouch(fingerId);
  // A pending end counts as ended, so a second call cannot replace it or note another event.
  if (!slot || slot->pendingEnd || slot->touch.phase == TouchPhase::Ended ||
      slot->touch.phase == TouchPhase::Canceled)
    return false;
  if (pixels) {
    slot->touch.position = *pixels;
    if (!slot->isNew) slot->touch.deltaPosition = *pixels - slot->frameStart;
  }
  const TouchPhase end = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
  if (slot->isNew) {
    slot->pendingEnd = end;
  } else {
    slot->touch.phase = end;
  }
  InputEvent& event = Note(InputEventKind::Touch);
  event.touchId = fingerId;
  event.phase = end;
  // Without a position hasPosition is not set, and the writer then leaves out x and y.
  if (pixels) NotePosition(event, *pixels);
  return true;
}

void InputState::Type(std::string_view text) {
  text_ += text;
  Note(InputEventKind::Text).name = std::string(text);
}

void InputState::TriggerAction(std::string_view action) {
  actions_.Trigger(action);
  Note(InputEventKind::Action).name = std::string(action);
}

void InputState::NoteSet(const std::string& field, const nlohmann::json& value) {
  InputEvent& event = Note(InputEventKind::Set);
  event.name = field;
  event.value = value;
}

}  // namespace shamble
