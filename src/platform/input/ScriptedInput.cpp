/*
 * Turns script text into a list of input events and plays them into an InputState as frames begin.
 * Load reads the text, FromText parses it, and the constructor builds order_, an index of the
 * events by time. BeginFrame moves the cursor next_ along that index and hands each due event to
 * Apply, which calls the matching writer of the state. The cursor never goes back, so an event is
 * applied once, and frame start times should not decrease. A handler for "set" events has to be
 * given through OnSet before the frame in which they fall due.
 */
#include "platform/input/ScriptedInput.h"

#include <algorithm>
#include <numeric>

#include "platform/core/Log.h"
#include "platform/input/InputState.h"
#include "platform/store/Files.h"

namespace shamble {

namespace {

// Frame starts are sums of steps; a script's "t": 0.1 must still land in the frame starting at 0.1.
constexpr double kTimeTolerance = 1e-9;

}  // namespace

std::unique_ptr<ScriptedInput> ScriptedInput::Load(const std::string& path) {
  // A pipe, a device or a folder is refused, and nothing blocks or grows without end.
  std::string error;
  const std::optional<std::string> text = ReadTextFile(path, &error);
  if (!text) {
    Log::Error("Input script " + path + ": cannot be read (" + error + ")");
    return nullptr;
  }
  return FromText(*text, path);
}

std::unique_ptr<ScriptedInput> ScriptedInput::FromText(std::string_view text, const std::string& fileName) {
  InputScriptParse parse = ParseInputScript(text);
  if (!parse.error.empty()) {
    Log::Error("Input script " + fileName + ": " + parse.error);
    return nullptr;
  }
  auto script = std::make_unique<ScriptedInput>(std::move(parse.events), fileName);
  // The constructor takes only the events, so a script built directly through it has no replay
  // data.
  script->replay_ = std::move(parse.replay);
  return script;
}

// order_ takes its size from events_ after the move, which works because the class declares
// events_ first; swapping the two members would break it. Event times 0.5, 0.1, 0.5 give order_ 1,
// 0, 2: the stable sort keeps file order between equal times.
ScriptedInput::ScriptedInput(std::vector<InputEvent> events, std::string fileName)
    : events_(std::move(events)), order_(events_.size()), fileName_(std::move(fileName)) {
  std::iota(order_.begin(), order_.end(), size_t{0});
  std::stable_sort(order_.begin(), order_.end(),
                   [this](size_t a, size_t b) { return events_[a].t < events_[b].t; });
}

void ScriptedInput::BeginFrame(int64_t, double frameStartTime, InputState& state) {
  // Events due now, by time; an event written later in the file with an earlier time can fall
  // into the same frame, and within a frame the file's order rules.
  const size_t first = next_;
  while (next_ < order_.size() && events_[order_[next_]].t <= frameStartTime + kTimeTolerance) ++next_;
  std::vector<size_t> due(order_.begin() + static_cast<std::ptrdiff_t>(first),
                          order_.begin() + static_cast<std::ptrdiff_t>(next_));
  // From time order back to file order: if events 0 and 1 have times 0.3 and 0.1 and fall due
  // together, order_ gives 1, 0 and this makes it 0, 1.
  std::sort(due.begin(), due.end());
  // next_ is already past these events, so in the last batch Finished() is true even while a set
  // handler runs.
  for (size_t index : due) Apply(index, state);
}

void ScriptedInput::Warn(size_t index, const std::string& problem) const {
  Log::Warning("Input script " + fileName_ + ": events[" + std::to_string(index) + "]: " + problem);
}

// A touch that is already down cannot begin, and one that is not cannot move or end: the script
// says so and goes on.
void ScriptedInput::ApplyTouch(size_t index, InputState& state) const {
  const InputEvent& event = events_[index];
  const Vector2 pixels = state.FractionToPixels(event.x, event.y);
  const std::string id = std::to_string(event.touchId);
  switch (event.phase) {
    case TouchPhase::Began:
      if (!state.BeginTouch(event.touchId, pixels)) Warn(index, "touch " + id + " is already down; ignored");
      break;
    case TouchPhase::Moved:
      if (!state.MoveTouch(event.touchId, pixels)) Warn(index, "touch " + id + " is not down; ignored");
      break;
    // Ended and Canceled come here. Without a position in the script the state gets nullopt, not
    // pixels worked out from an x and y that were not given.
    default:
      if (!state.EndTouch(event.touchId, event.hasPosition ? std::optional<Vector2>(pixels) : std::nullopt,
                          event.phase == TouchPhase::Canceled))
        Warn(index, "touch " + id + " is not down; ignored");
      break;
  }
}

void ScriptedInput::ApplySet(size_t index, InputState& state) {
  const InputEvent& event = events_[index];
  // Noted before the handler runs, so the set is kept even when it is refused or there is no
  // handler. Only a refusal adds to failedSets_; a missing handler gives a warning.
  state.NoteSet(event.name, event.value);
  if (!onSet_) {
    Warn(index, "nothing applies \"set\" events here; " + event.name + " is unchanged");
    return;
  }
  std::string why;
  if (!onSet_(event.name, event.value, why)) {
    ++failedSets_;
    Log::Error("Input script " + fileName_ + ": events[" + std::to_string(index) + "].set: " + why);
  }
}

void ScriptedInput::Apply(size_t index, InputState& state) {
  const InputEvent& event = events_[index];
  switch (event.kind) {
    case InputEventKind::Key:
      event.down ? state.PressKey(event.key) : state.ReleaseKey(event.key);
      break;
    case InputEventKind::Button:
      event.down ? state.PressButton(event.button) : state.ReleaseButton(event.button);
      break;
    case InputEventKind::Wheel:
      state.Scroll(event.wheel);
      break;
    case InputEventKind::Mouse:
      state.MoveMouse(state.FractionToPixels(event.x, event.y));
      break;
    case InputEventKind::Touch:
      ApplyTouch(index, state);
      break;
    case InputEventKind::Text:
      state.Type(event.name);
      break;
    case InputEventKind::Action:
      state.TriggerAction(event.name);
      break;
    case InputEventKind::Set:
      ApplySet(index, state);
      break;
    case InputEventKind::PadButton:
      event.down ? state.PressPadButton(event.pad, event.padButton)
                 : state.ReleasePadButton(event.pad, event.padButton);
      break;
    case InputEventKind::Stick:
      // x and y are the stick's tilt here, not screen fractions, so they skip FractionToPixels.
      state.MovePadStick(event.pad, event.side, {static_cast<float>(event.x), static_cast<float>(event.y)});
      break;
    case InputEventKind::Trigger:
      state.PullPadTrigger(event.pad, event.side, static_cast<float>(event.amount));
      break;
    case InputEventKind::Gamepads:
      // In this kind of event, pad holds the number of controllers, not the index of one.
      state.SetGamepadCount(event.pad);
      break;
    case InputEventKind::TouchScreen:
      state.SetTouchScreen(event.down);
      break;
    case InputEventKind::Focus:
      state.SetFocused(event.down);
      break;
  }
}

}  // namespace shamble
