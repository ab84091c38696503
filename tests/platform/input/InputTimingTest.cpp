/*
 * Plays small JSON input scripts against an InputState frame by frame and compares what a probe
 * function reads in each frame with an expected list. Most tests run a table of cases through
 * Play, turn the results into one string with Join and compare it with a string such as "hd h h u
 * -". Each event belongs to the first frame that starts at or after its time, and the tests build
 * on that rule for keys, buttons, touches, the wheel, text, actions and "set" events. The "set"
 * test calls Poll itself, since it needs its own runner on the ScriptedInput. Tables that leave
 * keys or touches down reset the shared state after each case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/input/InputProbe.h"

namespace shamble::test {
namespace {

// What each frame read, "-" for nothing.
std::string Join(const std::vector<std::string>& frames, const std::string& between = " ") {
  // A frame that read nothing becomes "-", so `out` is empty only before the first frame and the
  // separator test holds: {"hd", "", "u"} gives "hd - u".
  std::string out;
  for (const std::string& f : frames) out += (out.empty() ? "" : between) + (f.empty() ? "-" : f);
  return out;
}

// The letters come in a fixed order, so a key pressed and released within one frame reads "hdu"
// and never "duh".
std::string Edges(bool held, bool down, bool up) {
  return std::string(held ? "h" : "") + (down ? "d" : "") + (up ? "u" : "");
}

// The log is cleared first so that a warning from an earlier test cannot satisfy a Log::Contains
// check here. GoogleTest builds a new fixture for each test, but the cases inside one test share
// `state`.
class InputTiming : public ::testing::Test {
 protected:
  InputTiming() { Log::Clear(); }
  InputState state;
};

// ---- when an event takes effect ------------------------------------------------------------

struct StartCase {
  // Both in seconds; frame k starts at k * dt.
  double t;
  double dt;
  int frame;  // the one frame in which the key goes down
};

TEST_F(InputTiming, AnEventTakesEffectInTheFirstFrameStartingAtOrAfterItsTime) {
  const StartCase cases[] = {
      {0.0, 0.02, 0},           // the first frame
      {0.04, 0.02, 2},          // exactly at a frame start
      {0.03, 0.02, 2},          // between starts: the next one
      {0.019, 0.02, 1},         // just before a start
      {0.04 + 5e-10, 0.02, 2},  // within the tolerance
      {0.04 + 1e-8, 0.02, 3},   // beyond it
      {1.85, 1.0 / 60.0, 111},  // 111 * (1/60) is 1.8499999999999999 in double
  };
  for (const StartCase& c : cases) {
    char time[32];
    // 17 significant digits bring a double back unchanged from text. std::to_string keeps six
    // decimals and would lose the 5e-10 and 1e-8 that two cases are about.
    std::snprintf(time, sizeof time, "%.17g", c.t);
    // Two frames more than needed to reach the expected one, so an edge that lasts too long or
    // comes a frame late shows up in the comparison.
    const auto seen = Play(
        Script(std::string(R"({"t": )") + time + R"(, "key": "W", "down": true})"), c.frame + 3, c.dt,
        [](const InputState& s) { return s.KeyWentDown(Key::W) ? "d" : ""; }, state);
    // Frames before and after the expected one must read nothing, so an early edge fails as well
    // as a missing one.
    for (size_t k = 0; k < seen.size(); ++k)
      EXPECT_EQ(seen[k], static_cast<int>(k) == c.frame ? "d" : "")
          << "t " << time << " dt " << c.dt << " frame " << k;
    // W has no up event here and would still be held in the next case, where its down event would
    // then be no new press.
    state.Reset();
  }
}

// ---- keys and buttons: held until released, edges in exactly one frame --------------------

struct EdgeCase {
  const char* what;
  const char* events;  // keys on W or buttons on "left", dt 0.1
  // Chooses which pair of inputs the probe reads: mouse button 0 when true, key W when false.
  bool button;
  const char* expected;  // per frame: h held, d went down, u went up, - nothing
};

TEST_F(InputTiming, KeysAndButtonsStayDownUntilReleasedAndEdgesLastOneFrame) {
  // Times between frame starts round up to the next frame: an up at 0.25 lands in frame 3, which
  // reads "u" without "h". When down and up share a frame the key still counts as held for that
  // frame, so a short tap is not lost to code that only asks for held keys. In the case with a
  // release at 0.15 and a press at 0.18, both land in frame 2, which reads "hdu", and the key
  // stays held.
  const EdgeCase cases[] = {
      {"held until its up event",
       R"({"t": 0, "key": "W", "down": true}, {"t": 0.25, "key": "W", "down": false})", false, "hd h h u -"},
      {"no up event: held to the end", R"({"t": 0.1, "key": "W", "down": true})", false, "- hd h h h"},
      {"down and up in one frame",
       R"({"t": 0.05, "key": "W", "down": true}, {"t": 0.08, "key": "W", "down": false})", false,
       "- hdu - - -"},
      {"down and up at the same time",
       R"({"t": 0.1, "key": "W", "down": true}, {"t": 0.1, "key": "W", "down": false})", false,
       "- hdu - - -"},
      {"a second down while held is no new press",
       R"({"t": 0, "key": "W", "down": true}, {"t": 0.1, "key": "W", "down": true}, {"t": 0.2, "key": "W", "down": false})",
       false, "hd h u - -"},
      {"released and pressed again in one frame",
       R"({"t": 0, "key": "W", "down": true}, {"t": 0.15, "key": "W", "down": false}, {"t": 0.18, "key": "W", "down": true})",
       false, "hd h hdu h h"},
      {"an up without a down does nothing", R"({"t": 0.1, "key": "W", "down": false})", false, "- - - - -"},
      {"button held until its up event",
       R"({"t": 0, "button": "left", "down": true}, {"t": 0.3, "button": "left", "down": false})", true,
       "hd h h u -"},
      {"button down and up in one frame",
       R"({"t": 0.2, "button": "left", "down": true}, {"t": 0.2, "button": "left", "down": false})", true,
       "- - hdu - -"},
  };
  for (const EdgeCase& c : cases) {
    const auto seen = Play(
        Script(c.events), 5, 0.1,
        [&c](const InputState& s) {
          // The script's "left" is button index 0.
          return c.button ? Edges(s.ButtonHeld(0), s.ButtonWentDown(0), s.ButtonWentUp(0))
                          : Edges(s.KeyHeld(Key::W), s.KeyWentDown(Key::W), s.KeyWentUp(Key::W));
        },
        state);
    EXPECT_EQ(Join(seen), c.expected) << c.what;
    state.Reset();
  }
}

// ---- one frame's events apply in file order ------------------------------------------------

struct OrderCase {
  // Also used by the touch and the wheel tests below; the form of `expected` depends on the probe
  // each test passes to Play.
  const char* what;
  const char* events;  // dt 0.1
  const char* expected;
};

TEST_F(InputTiming, EventsOfOneFrameApplyInFileOrder) {
  // Mouse positions in a script are fractions of a 1920 x 1080 screen, so [0.1, 0.1] reads as
  // (192,108). File order counts only among events of the same frame: the texts at 0.15, 0.12 and
  // 0.2 all land in frame 2 and join as "bac", while "early" at 0 is read in frame 0 although it
  // stands after "late".
  const OrderCase cases[] = {
      {"the last mouse move wins", R"({"t": 0.05, "mouse": [0.1, 0.1]}, {"t": 0.1, "mouse": [0.5, 0.5]})",
       "mouse(0,0) | mouse(960,540) | mouse(960,540)"},
      {"file order, not time order, inside a frame",
       R"({"t": 0.1, "mouse": [0.5, 0.5]}, {"t": 0.05, "mouse": [0.1, 0.1]})",
       "mouse(0,0) | mouse(192,108) | mouse(192,108)"},
      {"texts join in file order",
       R"({"t": 0.15, "text": "b"}, {"t": 0.12, "text": "a"}, {"t": 0.2, "text": "c"})",
       "mouse(0,0) | mouse(0,0) | mouse(0,0) text:bac"},
      {"a later event with an earlier time still lands in its own frame",
       R"({"t": 0.2, "text": "late"}, {"t": 0, "text": "early"})",
       "mouse(0,0) text:early | mouse(0,0) | mouse(0,0) text:late"},
      {"release before press in one frame leaves the key held",
       R"({"t": 0, "key": "W", "down": true}, {"t": 0.1, "key": "W", "down": false}, {"t": 0.1, "key": "W", "down": true})",
       "W:hd mouse(0,0) | W:hdu mouse(0,0) | W:h mouse(0,0)"},
  };
  for (const OrderCase& c : cases) {
    const auto seen = Play(Script(c.events), 3, 0.1, Describe, state);
    // Describe puts spaces inside a frame's text, so the frames need a separator that stands out.
    EXPECT_EQ(Join(seen, " | "), c.expected) << c.what;
    state.Reset();
  }
}

// ---- touches ---------------------------------------------------------------------------------

std::string Touches(const InputState& s) {
  // Touches are listed in TouchAt order, and a movement is added only when it is not zero:
  // "0:moved(192,0)" against "0:stationary". An unexpected delta therefore changes the string and
  // fails the case.
  std::string out;
  for (int i = 0; i < s.TouchCount(); ++i) {
    const Touch& t = s.TouchAt(i);
    out += (out.empty() ? "" : ",") + std::to_string(t.fingerId) + ":" + TouchPhaseName(t.phase);
    if (t.deltaPosition != Vector2{})
      out += "(" + Number(t.deltaPosition.x) + "," + Number(t.deltaPosition.y) + ")";
  }
  return out;
}

TEST_F(InputTiming, ATouchBeginsForOneFrameStaysUntilEndedAndIsGoneAfterTheEnd) {
  // Deltas are in pixels: x from 0.1 to 0.2 is 0.1 * 1920 = 192, y from 0.2 to 0.3 is 0.1 * 1080 =
  // 108. The phase follows the real change of position, so a "moved" event to the same place reads
  // stationary. An end that shares a frame with its begin is held back one frame, so that game
  // code sees both phases. Finger 5, begun again after its end, goes behind finger 2.
  const OrderCase cases[] = {
      {"began, stationary, ended, gone",
       R"({"t": 0, "touch": 0, "x": 0.1, "y": 0.2, "phase": "began"}, {"t": 0.3, "touch": 0, "phase": "ended"})",
       "0:began 0:stationary 0:stationary 0:ended -"},
      {"moved when x or y change, stationary when they do not",
       R"({"t": 0, "touch": 0, "x": 0.1, "y": 0.2, "phase": "began"},
          {"t": 0.1, "touch": 0, "x": 0.2, "y": 0.2, "phase": "moved"},
          {"t": 0.2, "touch": 0, "x": 0.2, "y": 0.2, "phase": "moved"},
          {"t": 0.3, "touch": 0, "x": 0.2, "y": 0.3, "phase": "moved"},
          {"t": 0.4, "touch": 0, "phase": "ended"})",
       "0:began 0:moved(192,0) 0:stationary 0:moved(0,108) 0:ended"},
      {"a move in the frame it began keeps it began",
       R"({"t": 0, "touch": 0, "x": 0.1, "y": 0.2, "phase": "began"},
          {"t": 0, "touch": 0, "x": 0.2, "y": 0.2, "phase": "moved"})",
       "0:began 0:stationary 0:stationary 0:stationary 0:stationary"},
      {"an end with a position moves it",
       R"({"t": 0, "touch": 0, "x": 0.1, "y": 0.1, "phase": "began"},
          {"t": 0.1, "touch": 0, "x": 0.1, "y": 0.2, "phase": "ended"})",
       "0:began 0:ended(0,108) - - -"},
      {"canceled like ended",
       R"({"t": 0, "touch": 3, "x": 0.1, "y": 0.1, "phase": "began"}, {"t": 0.2, "touch": 3, "phase": "canceled"})",
       "3:began 3:stationary 3:canceled - -"},
      {"began and ended in one frame: seen began, ended in the next frame, then gone",
       R"({"t": 0.1, "touch": 0, "x": 0.1, "y": 0.1, "phase": "began"}, {"t": 0.1, "touch": 0, "phase": "ended"})",
       "- 0:began 0:ended - -"},
      {"touches keep the order they began in; an ended one leaves the list",
       R"({"t": 0, "touch": 5, "x": 0.1, "y": 0.1, "phase": "began"},
          {"t": 0.1, "touch": 2, "x": 0.9, "y": 0.1, "phase": "began"},
          {"t": 0.2, "touch": 5, "phase": "ended"},
          {"t": 0.3, "touch": 5, "x": 0.5, "y": 0.5, "phase": "began"})",
       "5:began 5:stationary,2:began 5:ended,2:stationary 2:stationary,5:began 2:stationary,5:stationary"},
  };
  for (const OrderCase& c : cases) {
    const auto seen = Play(Script(c.events), 5, 0.1, Touches, state);
    EXPECT_EQ(Join(seen), c.expected) << c.what;
    state.Reset();
  }
}

TEST_F(InputTiming, TouchEventsThatDoNotFitAreWarnedAboutAndSkipped) {
  // The first two events come before any begin and the last one repeats a begin, so only events[2]
  // has an effect: the touch begins in frame 1 and is stationary in frame 2.
  const auto seen = Play(Script(R"({"t": 0, "touch": 1, "phase": "ended"},
                                   {"t": 0, "touch": 1, "x": 0.5, "y": 0.5, "phase": "moved"},
                                   {"t": 0.1, "touch": 1, "x": 0.5, "y": 0.5, "phase": "began"},
                                   {"t": 0.2, "touch": 1, "x": 0.5, "y": 0.5, "phase": "began"})"),
                         3, 0.1, Touches, state);
  EXPECT_EQ(Join(seen), "- 1:began 1:stationary");
  // The index in the message is the event's zero-based place in the file, not a count of the
  // warnings.
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "Input script test.json: events[0]: touch 1 is not down"));
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "Input script test.json: events[1]: touch 1 is not down"));
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "Input script test.json: events[3]: touch 1 is already down"));
}

// ---- the wheel, text and actions last one frame ------------------------------------------

TEST_F(InputTiming, WheelTextAndActionsLastOneFrame) {
  int fired = 0;
  // Registered once for the whole table. The loop does not reset `state` between cases; it need
  // not, because nothing here outlives its frame and each script leaves the last of the four
  // frames empty.
  state.actions().AddHandler("Submit", [&fired] { ++fired; });
  const OrderCase cases[] = {
      {"a wheel event", R"({"t": 0.1, "wheel": -1})", "0 -1 0 0"},
      {"two wheel events in one frame add up", R"({"t": 0.05, "wheel": -1}, {"t": 0.08, "wheel": -1.5})",
       "0 -2.5 0 0"},
      {"text", R"({"t": 0.1, "text": "quzm"})", "0 0,quzm 0 0"},
      {"an action fires once per event", R"({"t": 0.1, "action": "Submit"}, {"t": 0.2, "action": "Submit"},
                                            {"t": 0.2, "action": "Submit"})",
       "0 0,fired1 0,fired2 0"},
  };
  for (const OrderCase& c : cases) {
    fired = 0;
    int firedBefore = 0;
    const auto seen = Play(
        Script(c.events), 4, 0.1,
        [&](const InputState& s) {
          // The wheel value is written even when it is 0, so a quiet frame reads "0" here and not
          // "-".
          std::string out = Number(s.wheel());
          if (!s.text().empty()) out += "," + s.text();
          // `fired` counts up over the whole case; the difference to the last frame gives the
          // calls of this frame, such as 2 for the two Submit events at 0.2.
          if (fired != firedBefore) out += ",fired" + std::to_string(fired - firedBefore);
          firedBefore = fired;
          return out;
        },
        state);
    EXPECT_EQ(Join(seen), c.expected) << c.what;
  }
}

TEST_F(InputTiming, SetEventsReachTheRunnerAtTheStartOfTheirFrameInFileOrder) {
  std::unique_ptr<ScriptedInput> input = ScriptedInput::FromText(
      Script(R"({"t": 0, "set": "Player.curHP", "value": 100}, {"t": 0.1, "key": "W", "down": true},
                {"t": 0.1, "set": "MainMenu.ControlMode", "value": "Mouse"}, {"t": 0, "set": "Player.curHP", "value": 5})"),
      "test.json");
  ASSERT_NE(input, nullptr);
  std::vector<std::string> calls;
  input->OnSet([&](const std::string& name, const nlohmann::json& value, std::string&) {
    // The " W" records whether the key was already held when the runner was called, which shows
    // that key and "set" events of one frame apply in a single file order.
    calls.push_back(name + "=" + value.dump() + (state.KeyHeld(Key::W) ? " W" : ""));
    return true;
  });
  // The last event of the file has time 0, so it arrives in this first poll, after the 100 and
  // ahead of the events at 0.1.
  state.Poll(input.get(), 0, 0.0);
  EXPECT_EQ(calls, (std::vector<std::string>{"Player.curHP=100", "Player.curHP=5"}));
  state.Poll(input.get(), 1, 0.1);
  // dump() writes JSON, so a string value keeps its quotes.
  EXPECT_EQ(calls.back(), "MainMenu.ControlMode=\"Mouse\" W");
  EXPECT_TRUE(input->Finished());
}

TEST_F(InputTiming, SetEventsWithoutARunnerAreWarnedAbout) {
  // Nothing has called OnSet for this script, so the event is reported instead of being dropped
  // silently.
  Play(Script(R"({"t": 0, "set": "Player.curHP", "value": 100})"), 1, 0.1, Describe, state);
  EXPECT_TRUE(
      Log::Contains(LogLevel::Warning, "Input script test.json: events[0]: nothing applies \"set\" events"));
}

}  // namespace
}  // namespace shamble::test
