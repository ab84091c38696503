#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/input/Gamepad.h"
#include "platform/input/Key.h"
#include "platform/input/Touch.h"

namespace shamble {

enum class InputEventKind {
  Key,
  Button,
  Wheel,
  Mouse,
  Touch,
  Text,
  Action,
  Set,
  PadButton,
  Stick,
  Trigger,
  Gamepads,
  TouchScreen
};

// One timed event of an input script. Only the members of its kind mean anything.
struct InputEvent {
  double t = 0.0;  // game time in seconds
  InputEventKind kind = InputEventKind::Key;
  Key key = Key::A;
  int button = 0;  // 0 left, 1 right, 2 middle
  bool down = false;
  float wheel = 0.0f;
  // Mouse and touch positions as fractions of the screen from its bottom-left corner, kept in double
  // so a recorded position reads back as the same pixel.
  double x = 0.0;
  double y = 0.0;
  bool hasPosition = false;  // an ended or cancelled touch may leave its position out
  int touchId = 0;
  TouchPhase phase = TouchPhase::Began;  // Began, Moved, Ended or Canceled
  std::string name;                      // the text typed, the action, or the field of a set
  nlohmann::json value;                  // the value of a set
  // Gamepads: the pad (0..3) of a pad button, stick or trigger; the pads plugged in. A touch
  // screen: `down` says whether there is one.
  int pad = 0;
  PadButton padButton = PadButton::A;
  PadSide side = PadSide::Left;  // which stick (tilt in x, y: -1..1, +y up) or trigger
  double amount = 0.0;           // a trigger's pull, 0..1
};

// What a recorded live game carries beside its events, so a headless run replays it to the same
// end: the seed, the screen and display sizes, the preferences at the start and every frame's
// time step.
struct ReplayInfo {
  uint64_t seed = 0;
  int screenWidth = 0;
  int screenHeight = 0;
  int displayWidth = 0;
  int displayHeight = 0;
  nlohmann::json preferences = nlohmann::json::object();  // key -> int, float or string
  std::vector<double> frameSteps;                         // seconds, one per frame
};

// Either the events of a script, in file order, or what is wrong with it ("events[3].key: unknown
// key \"Enterr\""); the caller names the file.
struct InputScriptParse {
  std::vector<InputEvent> events;
  std::optional<ReplayInfo> replay;
  std::string error;
};

InputScriptParse ParseInputScript(std::string_view text);

// The script file for `events`, one event a line, readable by ParseInputScript.
std::string WriteInputScript(const std::vector<InputEvent>& events, const ReplayInfo* replay = nullptr);

const char* ButtonName(int button);      // "left", "right", "middle"
const char* TouchPhaseName(TouchPhase);  // "began", "moved", "stationary", "ended", "canceled"

}  // namespace shamble
