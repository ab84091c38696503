#include "platform/input/InputScript.h"

namespace shamble {

namespace {

using Json = nlohmann::ordered_json;

// The details of a key, mouse, touch, text, action or set event; false for any other kind.
bool WriteInputDetails(const InputEvent& event, Json& out) {
  switch (event.kind) {
    case InputEventKind::Key:
      out["key"] = KeyName(event.key);
      out["down"] = event.down;
      return true;
    case InputEventKind::Button:
      out["button"] = ButtonName(event.button);
      out["down"] = event.down;
      return true;
    case InputEventKind::Wheel:
      out["wheel"] = event.wheel;
      return true;
    case InputEventKind::Mouse:
      out["mouse"] = Json::array({event.x, event.y});
      return true;
    case InputEventKind::Touch:
      out["touch"] = event.touchId;
      if (event.hasPosition) {
        out["x"] = event.x;
        out["y"] = event.y;
      }
      out["phase"] = TouchPhaseName(event.phase);
      return true;
    case InputEventKind::Text:
      out["text"] = event.name;
      return true;
    case InputEventKind::Action:
      out["action"] = event.name;
      return true;
    case InputEventKind::Set:
      out["set"] = event.name;
      out["value"] = event.value;
      return true;
    default:
      return false;
  }
}

// The details of a gamepad's event or of the device's (pads plugged in, touch screen, focus).
void WriteDeviceDetails(const InputEvent& event, Json& out) {
  switch (event.kind) {
    case InputEventKind::PadButton:
      out["padButton"] = PadButtonName(event.padButton);
      out["down"] = event.down;
      break;
    case InputEventKind::Stick:
      out["stick"] = PadSideName(event.side);
      out["x"] = event.x;
      out["y"] = event.y;
      break;
    case InputEventKind::Trigger:
      out["trigger"] = PadSideName(event.side);
      out["pull"] = event.amount;
      break;
    case InputEventKind::Gamepads:
      out["gamepads"] = event.pad;
      break;
    case InputEventKind::TouchScreen:
      out["touchScreen"] = event.down;
      break;
    case InputEventKind::Focus:
      out["focus"] = event.down;
      break;
    default:
      break;
  }
}

// Members in the order a person writes them: time, kind, details.
Json EventJson(const InputEvent& event) {
  Json out;
  out["t"] = event.t;
  if (!WriteInputDetails(event, out)) WriteDeviceDetails(event, out);
  // The first pad goes without saying.
  const bool ofAPad = event.kind == InputEventKind::PadButton || event.kind == InputEventKind::Stick ||
                      event.kind == InputEventKind::Trigger;
  if (ofAPad && event.pad != 0) out["pad"] = event.pad;
  return out;
}

}  // namespace

std::string WriteInputScript(const std::vector<InputEvent>& events, const ReplayInfo* replay) {
  std::string text = "{\n  \"version\": 1,\n";
  if (replay) {
    Json info;
    info["seed"] = replay->seed;
    // A size the replay does not carry (0) stays out, as it was in the file it came from.
    if (replay->screenWidth > 0) info["screen"] = Json::array({replay->screenWidth, replay->screenHeight});
    if (replay->displayWidth > 0)
      info["display"] = Json::array({replay->displayWidth, replay->displayHeight});
    info["preferences"] = replay->preferences;
    info["frameSteps"] = replay->frameSteps;
    text += "  \"replay\": " + info.dump(-1, ' ', false, Json::error_handler_t::replace) + ",\n";
  }
  text += "  \"events\": [";
  for (size_t i = 0; i < events.size(); ++i) {
    text += i == 0 ? "\n    " : ",\n    ";
    // Replacing bad UTF-8 rather than throwing: the web build has no exceptions.
    text += EventJson(events[i]).dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  text += events.empty() ? "]\n}\n" : "\n  ]\n}\n";
  return text;
}

}  // namespace shamble
