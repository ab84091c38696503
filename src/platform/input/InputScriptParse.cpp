/*
 * Turns the JSON text of an input script into typed events, or into one message that names the
 * place of the first problem. ParseInputScript checks the root object, hands an optional replay
 * part to ReadReplay and gives each event its own EventReader, in file order. The reader finds an
 * event's kind from the member that names it, refuses members foreign to that kind and only then
 * reads the values. A failure anywhere drops what was read so far. ButtonName and TouchPhaseName
 * also serve the script writer, so both sides use the same words.
 */
#include <cfloat>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <string>

#include "platform/input/InputScript.h"
#include "platform/store/JsonText.h"

namespace shamble {

namespace {

using nlohmann::json;

// The presence of the JSON member named in the second field selects the kind, so that name must
// not occur in the member list of another kind, or Read would find two kinds in one event.
struct KindInfo {
  InputEventKind kind;
  const char* member;
  std::initializer_list<const char*> members;  // all that an event of this kind may carry
};

// A new kind needs a row here and a case in ReadKind.
const KindInfo kKinds[] = {
    {InputEventKind::Key, "key", {"t", "key", "down"}},
    {InputEventKind::Button, "button", {"t", "button", "down"}},
    {InputEventKind::Wheel, "wheel", {"t", "wheel"}},
    {InputEventKind::Mouse, "mouse", {"t", "mouse"}},
    {InputEventKind::Touch, "touch", {"t", "touch", "x", "y", "phase"}},
    {InputEventKind::Text, "text", {"t", "text"}},
    {InputEventKind::Action, "action", {"t", "action"}},
    {InputEventKind::Set, "set", {"t", "set", "value"}},
    {InputEventKind::PadButton, "padButton", {"t", "padButton", "down", "pad"}},
    {InputEventKind::Stick, "stick", {"t", "stick", "x", "y", "pad"}},
    {InputEventKind::Trigger, "trigger", {"t", "trigger", "pull", "pad"}},
    {InputEventKind::Gamepads, "gamepads", {"t", "gamepads"}},
    {InputEventKind::TouchScreen, "touchScreen", {"t", "touchScreen"}},
    {InputEventKind::Focus, "focus", {"t", "focus"}},
};

// Far beyond any screen, and small enough that converting to pixels stays inside a float.
constexpr double kMaxFraction = 1e6;

// Reads one event; the first problem found ends it.
class EventReader {
 public:
  // Keeps a reference to the object, so the JSON tree must outlive the reader. The path, such as
  // events[3], starts every error message.
  EventReader(const json& object, std::string path) : object_(object), path_(std::move(path)) {}

  // The order matters, because the members allowed depend on the kind. After false the event may
  // be partly filled and error() says why.
  bool Read(InputEvent& event) {
    const KindInfo* info = nullptr;
    for (const KindInfo& candidate : kKinds) {
      if (!object_.contains(candidate.member)) continue;
      // The search goes on after a match so that a second kind is caught: an event with both key
      // and wheel fails here instead of being read as a key with the wheel ignored.
      if (info) {
        return Fail("", std::string("both \"") + info->member + "\" and \"" + candidate.member +
                            "\"; an event has one kind");
      }
      info = &candidate;
    }
    if (!info) {
      if (object_.contains("phase") || object_.contains("x") || object_.contains("y"))
        return Fail("", "a touch event needs \"touch\", the finger's id");
      return Fail("",
                  "no event kind (key, button, wheel, mouse, touch, text, action, set, padButton, stick, "
                  "trigger, gamepads, touchScreen or focus)");
    }
    for (auto it = object_.begin(); it != object_.end(); ++it) {
      bool allowed = false;
      // With x beside key, the fourth event fails as events[3].x: not a member of a key event. A
      // misspelled optional member such as pad is caught this way too, rather than silently read
      // as its default.
      for (const char* member : info->members) allowed = allowed || it.key() == member;
      if (!allowed) return Fail(it.key(), std::string("not a member of a ") + info->member + " event");
    }
    event.kind = info->kind;
    return ReadTime(event) && ReadKind(event);
  }

  const std::string& error() const { return error_; }

 private:
  bool Fail(const std::string& member, const std::string& problem) {
    error_ = path_ + (member.empty() ? "" : "." + member) + ": " + problem;
    return false;
  }

  bool ReadTime(InputEvent& event) {
    // object_ is const, and operator[] on a const JSON object must not be given an absent key, so
    // contains comes first here and in the other readers. The member that chose the kind needs no
    // such check.
    if (!object_.contains("t")) return Fail("t", "missing (the event's time in seconds)");
    const json& t = object_["t"];
    if (!t.is_number() || t.get<double>() < 0.0) return Fail("t", "expected a time in seconds, 0 or more");
    event.t = t.get<double>();
    return true;
  }

  bool ReadDown(InputEvent& event) {
    if (!object_.contains("down")) return Fail("down", "missing (true for a press, false for a release)");
    if (!object_["down"].is_boolean()) return Fail("down", "expected true or false");
    event.down = object_["down"].get<bool>();
    return true;
  }

  // Does not limit the value to 0..1, so a position outside the screen such as -0.1 is accepted.
  // The member is passed in because a mouse position is reported by its index, as mouse[0].
  bool ReadFraction(const json& value, const std::string& member, double& out) {
    if (!value.is_number() || std::fabs(value.get<double>()) > kMaxFraction)
      return Fail(member, "expected a fraction of the screen (a number)");
    out = value.get<double>();
    return true;
  }

  bool ReadName(const char* member, std::string& out, bool mayBeEmpty) {
    const json& value = object_[member];
    if (!value.is_string() || (!mayBeEmpty && value.get<std::string>().empty()))
      return Fail(member, mayBeEmpty ? "expected a string" : "expected a name (a non-empty string)");
    out = value.get<std::string>();
    return true;
  }

  bool ReadKind(InputEvent& event) {
    switch (event.kind) {
      case InputEventKind::Key:
        return ReadKey(event) && ReadDown(event);
      case InputEventKind::Button:
        return ReadButton(event) && ReadDown(event);
      case InputEventKind::Wheel:
        return ReadWheel(event);
      case InputEventKind::Mouse:
        return ReadMouse(event);
      case InputEventKind::Touch:
        return ReadTouch(event);
      case InputEventKind::Text:
        return ReadName("text", event.name, true);
      case InputEventKind::Action:
        return ReadName("action", event.name, false);
      case InputEventKind::Set:
        return ReadSet(event);
      case InputEventKind::PadButton:
        return ReadPad(event) && ReadPadButton(event) && ReadDown(event);
      case InputEventKind::Stick:
        return ReadPad(event) && ReadSide("stick", event) && ReadStick(event);
      case InputEventKind::Trigger:
        return ReadPad(event) && ReadSide("trigger", event) && ReadTrigger(event);
      case InputEventKind::Gamepads:
        return ReadGamepads(event);
      case InputEventKind::TouchScreen:
        return ReadFlag("touchScreen", "expected true (the device has a touch screen) or false", event.down);
      case InputEventKind::Focus:
        return ReadFlag("focus", "expected true (the window has the focus) or false (it lost it)",
                        event.down);
    }
    // Not reached while each kind in kKinds has a case above; a row without one would end here
    // with an empty error.
    return false;
  }

  bool ReadKey(InputEvent& event) {
    const json& key = object_["key"];
    if (!key.is_string()) return Fail("key", "expected a key name (a string)");
    const auto parsed = KeyFromName(key.get<std::string>());
    if (!parsed) return Fail("key", "unknown key \"" + key.get<std::string>() + "\"");
    event.key = *parsed;
    return true;
  }

  bool ReadButton(InputEvent& event) {
    const json& button = object_["button"];
    if (!button.is_string()) return Fail("button", "expected \"left\", \"right\" or \"middle\"");
    const std::string name = button.get<std::string>();
    // -1 marks a name not found. The loop stays within 0..2 because ButtonName answers middle for
    // larger numbers too.
    event.button = -1;
    for (int b = 0; b < 3; ++b) {
      if (name == ButtonName(b)) event.button = b;
    }
    if (event.button < 0) return Fail("button", "unknown button \"" + name + "\" (left, right or middle)");
    return true;
  }

  bool ReadWheel(InputEvent& event) {
    const json& wheel = object_["wheel"];
    // The range is tested as a double, since converting a double beyond a float's range is
    // undefined; 1e39 is refused here.
    if (!wheel.is_number() || std::fabs(wheel.get<double>()) > static_cast<double>(FLT_MAX))
      return Fail("wheel", "expected a number (below 0 scrolls down, above 0 up)");
    event.wheel = wheel.get<float>();
    return true;
  }

  bool ReadMouse(InputEvent& event) {
    const json& mouse = object_["mouse"];
    if (!mouse.is_array() || mouse.size() != 2)
      return Fail("mouse", "expected [x, y], fractions of the screen from its bottom-left corner");
    return ReadFraction(mouse[0], "mouse[0]", event.x) && ReadFraction(mouse[1], "mouse[1]", event.y);
  }

  bool ReadSet(InputEvent& event) {
    if (!ReadName("set", event.name, false)) return false;
    if (!object_.contains("value")) return Fail("value", "missing (the value to set)");
    // Takes whatever JSON value is there, null included; only its absence is an error.
    event.value = object_["value"];
    return true;
  }

  bool ReadPadButton(InputEvent& event) {
    const json& button = object_["padButton"];
    const std::string name = button.is_string() ? button.get<std::string>() : "";
    const auto parsed = PadButtonFromName(name);
    if (!parsed) {
      return Fail("padButton", (button.is_string() ? "unknown pad button \"" + name + "\"" : "expected") +
                                   std::string(" (a, b, x, y, back, guide, start, leftStick, rightStick, "
                                               "leftShoulder, rightShoulder, up, down, left or right)"));
    }
    event.padButton = *parsed;
    return true;
  }

  bool ReadStick(InputEvent& event) {
    for (const char* axis : {"x", "y"}) {
      if (!object_.contains(axis)) return Fail(axis, "missing (the stick's tilt, -1 to 1, +y up)");
      const json& tilt = object_[axis];
      // Written as a negated comparison so that a NaN would be refused too. The axes are checked
      // one by one, so x 1 with y 1 passes although that tilt is 1.41 long;
      // InputState::MovePadStick shortens such a tilt to length 1.
      if (!tilt.is_number() || !(std::fabs(tilt.get<double>()) <= 1.0))
        return Fail(axis, "expected the stick's tilt, a number from -1 to 1");
    }
    event.x = object_["x"].get<double>();
    event.y = object_["y"].get<double>();
    return true;
  }

  bool ReadTrigger(InputEvent& event) {
    if (!object_.contains("pull")) return Fail("pull", "missing (0 at rest to 1 pulled all the way)");
    const json& pull = object_["pull"];
    if (!pull.is_number() || !(pull.get<double>() >= 0.0 && pull.get<double>() <= 1.0))
      return Fail("pull", "expected a number from 0 (at rest) to 1 (pulled all the way)");
    event.amount = pull.get<double>();
    return true;
  }

  bool ReadGamepads(InputEvent& event) {
    const json& count = object_["gamepads"];
    // Compared as 64-bit before the narrowing below: 4294967297 read straight into a 32-bit int
    // would come out as 1 and pass. kMaxPads itself is allowed because this is a count; ReadPad
    // stops one lower because it reads a number counted from 0.
    if (!count.is_number_integer() || count.get<int64_t>() < 0 || count.get<int64_t>() > kMaxPads)
      return Fail("gamepads", "expected how many pads are plugged in, 0 to " + std::to_string(kMaxPads));
    event.pad = count.get<int>();
    return true;
  }

  bool ReadFlag(const char* member, const char* expected, bool& out) {
    if (!object_[member].is_boolean()) return Fail(member, expected);
    out = object_[member].get<bool>();
    return true;
  }

  // "pad" is optional: the first pad when left out.
  bool ReadPad(InputEvent& event) {
    // Leaves event.pad at its default of 0. The script writer relies on this, as it omits pad for
    // the first pad.
    if (!object_.contains("pad")) return true;
    const json& pad = object_["pad"];
    if (!pad.is_number_integer() || pad.get<int64_t>() < 0 || pad.get<int64_t>() >= kMaxPads)
      return Fail("pad", "expected the pad's number, 0 to " + std::to_string(kMaxPads - 1));
    event.pad = pad.get<int>();
    return true;
  }

  bool ReadSide(const char* member, InputEvent& event) {
    const json& side = object_[member];
    const std::string name = side.is_string() ? side.get<std::string>() : "";
    for (PadSide s : {PadSide::Left, PadSide::Right}) {
      if (name == PadSideName(s)) {
        event.side = s;
        return true;
      }
    }
    return Fail(member, "expected \"left\" or \"right\"");
  }

  // The phase is read before the position, because it decides whether x and y are required: began
  // and moved need both, ended and canceled may leave out both. One without the other is refused
  // for every phase.
  bool ReadTouch(InputEvent& event) {
    const json& id = object_["touch"];
    // A whole number too big for int64_t turns negative in the conversion and is refused by the
    // lower bound; the upper one keeps the id within event.touchId.
    if (!id.is_number_integer() || id.get<int64_t>() < 0 || id.get<int64_t>() > INT_MAX)
      return Fail("touch", "expected the finger's id (a whole number, 0 or more)");
    event.touchId = id.get<int>();

    if (!object_.contains("phase")) return Fail("phase", "missing (began, moved, ended or canceled)");
    const json& phase = object_["phase"];
    const std::string name = phase.is_string() ? phase.get<std::string>() : "";
    bool known = false;
    // Stationary has a name but is not accepted: it is what InputState::BeginFrame gives a finger
    // with no news, not something an event reports.
    for (TouchPhase p : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Canceled}) {
      if (name == TouchPhaseName(p)) {
        event.phase = p;
        known = true;
      }
    }
    if (!known) {
      return Fail("phase", (phase.is_string() ? "unknown phase \"" + name + "\"" : std::string("expected")) +
                               " (began, moved, ended or canceled)");
    }

    const bool needsPosition = event.phase == TouchPhase::Began || event.phase == TouchPhase::Moved;
    const bool hasX = object_.contains("x");
    const bool hasY = object_.contains("y");
    if (hasX != hasY || (needsPosition && !hasX)) {
      return Fail(hasX ? "y" : "x", needsPosition ? "missing (a " + name + " touch needs x and y)"
                                                  : std::string("missing (give both x and y, or neither)"));
    }
    event.hasPosition = hasX;
    return !hasX || (ReadFraction(object_["x"], "x", event.x) && ReadFraction(object_["y"], "y", event.y));
  }

  const json& object_;
  std::string path_;
  std::string error_;
};

InputScriptParse Failed(std::string error) { return {{}, std::nullopt, std::move(error)}; }

// The sizes the command line takes too (--size): from 1 to 16384 pixels.
bool ReadSize(const json& value, int& width, int& height) {
  const auto pixels = [](const json& side) {
    return side.is_number_integer() && side.get<int64_t>() >= 1 && side.get<int64_t>() <= 16384;
  };
  // The array and its length are checked before the elements are touched, and both sides pass
  // before either output is written, so a failure leaves width and height as they were.
  if (!value.is_array() || value.size() != 2 || !pixels(value[0]) || !pixels(value[1])) return false;
  width = static_cast<int>(value[0].get<int64_t>());
  height = static_cast<int>(value[1].get<int64_t>());
  return true;
}

// What the preferences store holds: a 32-bit integer, a number in a float's range, a string.
bool IsPreferenceValue(const json& value) {
  // Unsigned comes first because is_number_integer is also true for unsigned numbers, and the
  // conversion to int64_t would wrap: 18446744073709551615 would become -1 and pass. 2147483648 is
  // refused here, while 2147483648.0 is a floating-point number and passes by the later test.
  if (value.is_number_unsigned()) return value.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX);
  if (value.is_number_integer())
    return value.get<int64_t>() >= INT32_MIN && value.get<int64_t>() <= INT32_MAX;
  if (value.is_number()) return std::fabs(value.get<double>()) <= static_cast<double>(FLT_MAX);
  return value.is_string();
}

// The "replay" member; an empty string when it is sound, else what is wrong (with its place).
std::string ReadReplay(const json& value, ReplayInfo& info) {
  // No member is required: one left out keeps its default from ReplayInfo, such as 0 for a size,
  // which the writer in turn leaves out. On an error info may be half filled, and the caller drops
  // it.
  if (!value.is_object()) return "replay: expected an object";
  for (auto it = value.begin(); it != value.end(); ++it) {
    const std::string& key = it.key();
    const json& member = it.value();
    if (key == "seed") {
      // The JSON library stores a parsed whole number of 0 or more as unsigned, so -1 and 3.0 fail
      // here, while the full 64-bit range of a seed fits.
      if (!member.is_number_unsigned()) return "replay.seed: expected a whole number of 0 or more";
      info.seed = member.get<uint64_t>();
    } else if (key == "screen" || key == "display") {
      int& w = key == "screen" ? info.screenWidth : info.displayWidth;
      int& h = key == "screen" ? info.screenHeight : info.displayHeight;
      if (!ReadSize(member, w, h))
        return "replay." + key + ": expected [width, height] in pixels, each from 1 to 16384";
    } else if (key == "preferences") {
      if (!member.is_object()) return "replay.preferences: expected an object of keys and values";
      for (auto entry = member.begin(); entry != member.end(); ++entry) {
        if (!IsPreferenceValue(entry.value()))
          return "replay.preferences." + entry.key() +
                 ": expected a 32-bit integer, a number in a float's range or a string";
      }
      info.preferences = member;
    } else if (key == "frameSteps") {
      if (!member.is_array()) return "replay.frameSteps: expected a list of time steps";
      info.frameSteps.reserve(member.size());
      for (size_t i = 0; i < member.size(); ++i) {
        if (!member[i].is_number() || !(member[i].get<double>() > 0.0) || member[i].get<double>() > 1.0)
          return "replay.frameSteps[" + std::to_string(i) + "]: expected a time step above 0 and at most 1";
        info.frameSteps.push_back(member[i].get<double>());
      }
    } else {
      return "replay." + key + ": unknown member";
    }
  }
  return {};
}

}  // namespace

const char* ButtonName(int button) {
  switch (button) {
    case 0:
      return "left";
    case 1:
      return "right";
    default:
      return "middle";
  }
}

const char* TouchPhaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began:
      return "began";
    case TouchPhase::Moved:
      return "moved";
    case TouchPhase::Stationary:
      return "stationary";
    case TouchPhase::Ended:
      return "ended";
    case TouchPhase::Canceled:
      return "canceled";
  }
  return "";
}

// Checks from the outside in: syntax, root members, version, replay, events. Unknown members are
// errors at the root, in the replay part and in events, so a misspelled name is reported instead
// of ignored. An empty error in the result means success, even with an empty event list.
InputScriptParse ParseInputScript(std::string_view text) {
  std::string syntax;
  const json root = ParseJsonText(text, syntax);
  if (root.is_discarded()) return Failed(syntax);
  if (!root.is_object()) return Failed("expected an object with \"version\" and \"events\"");
  for (auto it = root.begin(); it != root.end(); ++it) {
    if (it.key() != "version" && it.key() != "events" && it.key() != "replay")
      return Failed(it.key() + ": unknown member");
  }
  if (!root.contains("version")) return Failed("version: missing (expected 1)");
  const json& version = root["version"];
  if (!version.is_number_integer() || version.get<int64_t>() != 1)
    return Failed("version: expected 1, found " + SummarizeJson(version));
  if (!root.contains("events")) return Failed("events: missing (a list of events)");
  const json& events = root["events"];
  if (!events.is_array()) return Failed("events: expected a list of events");

  InputScriptParse parse;
  if (root.contains("replay")) {
    ReplayInfo info;
    std::string problem = ReadReplay(root["replay"], info);
    if (!problem.empty()) return Failed(problem);
    parse.replay = std::move(info);
  }
  parse.events.reserve(events.size());
  // Events keep their file order and their times are not compared, so a script whose times go
  // backwards passes the parser.
  for (size_t i = 0; i < events.size(); ++i) {
    const std::string path = "events[" + std::to_string(i) + "]";
    if (!events[i].is_object()) return Failed(path + ": expected an object");
    EventReader reader(events[i], path);
    // A fresh event each time: a reader sets only the members of its kind, and a reused event
    // would carry, for example, the pad of an earlier one into an event that leaves pad out.
    InputEvent event;
    if (!reader.Read(event)) return Failed(reader.error());
    parse.events.push_back(std::move(event));
  }
  return parse;
}

}  // namespace shamble
