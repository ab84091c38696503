/*
 * Turns input into text, so that tests can compare whole frames as strings. Script wraps a list of
 * events into a complete script, Play runs it through an InputState one Poll at a time, and the
 * probe passed to Play, for instance Describe, makes one string of each frame. The caller owns the
 * InputState, so it can be set up before Play and read after it.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/InputState.h"
#include "platform/input/ScriptedInput.h"

namespace shamble::test {

// A script from the text of its event list.
inline std::string Script(const std::string& events) {
  // The events are pasted in as raw JSON, commas included, and nothing is checked here, so a test
  // can also build a broken script, as Script("1") does.
  return R"({"version": 1, "events": [)" + events + "]}";
}

// %g keeps six significant digits, so 0.3333333 becomes 0.333333 and smaller differences do not
// show in a description.
inline std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// Everything the game can read from `state`, in one line: two states that read alike are alike.
inline std::string Describe(const InputState& state) {
  std::string out;
  for (int k = 0; k < kKeyCount; ++k) {
    const Key key = static_cast<Key>(k);
    // A key let go this frame is still listed. One pressed and let go within the same frame reads
    // as "Return:hdu": held, went down and went up.
    if (!state.KeyHeld(key) && !state.KeyWentUp(key)) continue;
    out += std::string(KeyName(key)) + ":" + (state.KeyHeld(key) ? "h" : "") +
           (state.KeyWentDown(key) ? "d" : "") + (state.KeyWentUp(key) ? "u" : "") + " ";
  }
  for (int b = 0; b < InputState::kButtonCount; ++b) {
    if (!state.ButtonHeld(b) && !state.ButtonWentUp(b)) continue;
    out += "button" + std::to_string(b) + ":" + (state.ButtonHeld(b) ? "h" : "") +
           (state.ButtonWentDown(b) ? "d" : "") + (state.ButtonWentUp(b) ? "u" : "") + " ";
  }
  out += "mouse(" + Number(state.mousePosition().x) + "," + Number(state.mousePosition().y) + ")";
  // From here on a part is written only when there is something to tell, so an idle frame without
  // pads is just its mouse position.
  if (state.wheel() != 0.0f) out += " wheel" + Number(state.wheel());
  for (int i = 0; i < state.TouchCount(); ++i) {
    const Touch& t = state.TouchAt(i);
    out += " touch" + std::to_string(t.fingerId) + ":" + TouchPhaseName(t.phase) + "(" +
           Number(t.position.x) + "," + Number(t.position.y) + ")d(" + Number(t.deltaPosition.x) + "," +
           Number(t.deltaPosition.y) + ")";
  }
  if (!state.text().empty()) out += " text:" + state.text();
  if (state.gamepadCount() > 0) out += " pads:" + std::to_string(state.gamepadCount());
  if (state.touchScreen()) out += " touchScreen";
  // Only pads below the count are read, so a pad that is unplugged drops out of the line.
  for (int pad = 0; pad < state.gamepadCount(); ++pad) {
    for (int b = 0; b < kPadButtonCount; ++b) {
      const PadButton button = static_cast<PadButton>(b);
      if (!state.PadButtonHeld(pad, button) && !state.PadButtonWentUp(pad, button)) continue;
      out += " pad" + std::to_string(pad) + "." + PadButtonName(button) + ":" +
             (state.PadButtonHeld(pad, button) ? "h" : "") +
             (state.PadButtonWentDown(pad, button) ? "d" : "") +
             (state.PadButtonWentUp(pad, button) ? "u" : "");
    }
    for (PadSide side : {PadSide::Left, PadSide::Right}) {
      const Vector2 tilt = state.PadStick(pad, side);
      if (!(tilt == Vector2{})) {
        out += " pad" + std::to_string(pad) + "." + PadSideName(side) + "Stick(" + Number(tilt.x) + "," +
               Number(tilt.y) + ")";
      }
      if (state.PadTrigger(pad, side) > 0.0f)
        out += " pad" + std::to_string(pad) + "." + PadSideName(side) + "Trigger" +
               Number(state.PadTrigger(pad, side));
    }
  }
  return out;
}

// Plays `script` for `frames` frames of `dt` seconds (frame k starting at k * dt) and returns what
// `probe` reads in each frame.
inline std::vector<std::string> Play(const std::string& script, int frames, double dt,
                                     const std::function<std::string(const InputState&)>& probe,
                                     InputState& state) {
  std::unique_ptr<ScriptedInput> input = ScriptedInput::FromText(script, "test.json");
  // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and cannot
  // stand in a function that returns one.
  EXPECT_NE(input, nullptr) << script;
  std::vector<std::string> seen;
  for (int k = 0; k < frames; ++k) {
    // The start is multiplied out from k, not summed up, so rounding errors do not build up over
    // the frames.
    state.Poll(input.get(), k, static_cast<double>(k) * dt);
    seen.push_back(probe(state));
  }
  return seen;
}

}  // namespace shamble::test
