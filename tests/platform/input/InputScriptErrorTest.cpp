/*
 * Checks what the script parser says about bad scripts and that good ones load. A table pairs each
 * broken text with the start of the error it must give; every case has to yield no input at all
 * and exactly one log line, which names the source and the place. The remaining tests cover a file
 * that cannot be read, a script that loads without a word in the log, and a replay header that
 * must survive being written and parsed again.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/input/InputProbe.h"
#include "platform/input/InputScript.h"
#include "platform/input/ScriptedInput.h"

namespace shamble::test {
namespace {

struct BrokenCase {
  // The whole script, not just its events; most rows build it with Script.
  std::string text;
  const char* message;  // what follows "Input script test.json: "
};

// Three valid events with a trailing comma, so an event put after them has index 3. The case that
// uses it shows that the index is counted and that valid events do not save a script with a bad
// one.
const std::string kFine =
    R"({"t": 0, "key": "W", "down": true}, {"t": 0.5, "mouse": [0.5, 0.5]}, {"t": 1, "text": "a"}, )";

TEST(InputScriptErrors, ABrokenScriptIsOneErrorLineWithThePlaceAndIsRefusedWhole) {
  const BrokenCase cases[] = {
      {"{\"version\": 1,\n \"events\": [}", "line 2, column 13: syntax error"},
      {"[]", "expected an object with \"version\" and \"events\""},
      {R"({"events": []})", "version: missing (expected 1)"},
      {R"({"version": 2, "events": []})", "version: expected 1, found 2"},
      {R"({"version": "1", "events": []})", "version: expected 1, found \"1\""},
      {R"({"version": 1})", "events: missing"},
      {R"({"version": 1, "events": {}})", "events: expected a list of events"},
      {R"({"version": 1, "events": [], "speed": 2})", "speed: unknown member"},
      {Script("1"), "events[0]: expected an object"},
      {Script(kFine + R"({"t": 1, "key": "Enterr", "down": true})"), "events[3].key: unknown key \"Enterr\""},
      {Script(R"({"t": 0, "key": "w", "down": true})"), "events[0].key: unknown key \"w\""},
      {Script(R"({"t": 0, "key": 13, "down": true})"), "events[0].key: expected a key name"},
      {Script(R"({"t": 0, "key": "W"})"), "events[0].down: missing"},
      {Script(R"({"t": 0, "key": "W", "down": 1})"), "events[0].down: expected true or false"},
      {Script(R"({"key": "W", "down": true})"), "events[0].t: missing"},
      {Script(R"({"t": -0.5, "key": "W", "down": true})"),
       "events[0].t: expected a time in seconds, 0 or more"},
      {Script(R"({"t": "0", "key": "W", "down": true})"), "events[0].t: expected a time in seconds"},
      {Script(R"({"t": 0, "button": "top", "down": true})"), "events[0].button: unknown button \"top\""},
      {Script(R"({"t": 0, "button": 0, "down": true})"), "events[0].button: expected \"left\""},
      {Script(R"({"t": 0, "wheel": "up"})"), "events[0].wheel: expected a number"},
      {Script(R"({"t": 0, "mouse": [0.5]})"), "events[0].mouse: expected [x, y]"},
      {Script(R"({"t": 0, "mouse": [0.5, "top"]})"), "events[0].mouse[1]: expected a fraction of the screen"},
      {Script(R"({"t": 0, "x": 0.1, "y": 0.1, "phase": "began"})"),
       "events[0]: a touch event needs \"touch\", the finger's id"},
      {Script(R"({"t": 0, "touch": null, "x": 0.1, "y": 0.1, "phase": "began"})"),
       "events[0].touch: expected the finger's id"},
      {Script(R"({"t": 0, "touch": -1, "x": 0.1, "y": 0.1, "phase": "began"})"),
       "events[0].touch: expected the finger's id"},
      {Script(R"({"t": 0, "touch": 0, "x": 0.1, "y": 0.1})"), "events[0].phase: missing"},
      {Script(R"({"t": 0, "touch": 0, "x": 0.1, "y": 0.1, "phase": "wiggle"})"),
       "events[0].phase: unknown phase \"wiggle\""},
      {Script(R"({"t": 0, "touch": 0, "x": 0.1, "y": 0.1, "phase": "stationary"})"),
       "events[0].phase: unknown phase \"stationary\""},
      {Script(R"({"t": 0, "touch": 0, "x": 0.1, "phase": "began"})"),
       "events[0].y: missing (a began touch needs x and y)"},
      {Script(R"({"t": 0, "touch": 0, "y": 0.1, "phase": "ended"})"),
       "events[0].x: missing (give both x and y, or neither)"},
      {Script(R"({"t": 0, "text": 5})"), "events[0].text: expected a string"},
      {Script(R"({"t": 0, "action": ""})"), "events[0].action: expected a name"},
      {Script(R"({"t": 0, "set": "Player.curHP"})"), "events[0].value: missing"},
      {Script(R"({"t": 0, "key": "W", "mouse": [0, 0], "down": true})"),
       "events[0]: both \"key\" and \"mouse\"; an event has one kind"},
      {Script(R"({"t": 0})"), "events[0]: no event kind"},
      {Script(R"({"t": 0, "wheel": 1, "down": true})"), "events[0].down: not a member of a wheel event"},
      {Script(R"({"t": 0, "padButton": "select", "down": true})"),
       "events[0].padButton: unknown pad button \"select\" (a, b, x, y, back,"},
      {Script(R"({"t": 0, "padButton": "a"})"), "events[0].down: missing"},
      {Script(R"({"t": 0, "padButton": "a", "down": true, "pad": 4})"),
       "events[0].pad: expected the pad's number, 0 to 3"},
      {Script(R"({"t": 0, "stick": "middle", "x": 0, "y": 0})"),
       "events[0].stick: expected \"left\" or \"right\""},
      {Script(R"({"t": 0, "stick": "left", "x": 0.5})"), "events[0].y: missing (the stick's tilt"},
      {Script(R"({"t": 0, "stick": "left", "x": 1.5, "y": 0})"),
       "events[0].x: expected the stick's tilt, a number from -1 to 1"},
      {Script(R"({"t": 0, "trigger": "right", "pull": -1})"), "events[0].pull: expected a number from 0"},
      {Script(R"({"t": 0, "trigger": "right"})"), "events[0].pull: missing"},
      {Script(R"({"t": 0, "touchScreen": 1})"), "events[0].touchScreen: expected true"},
      {Script(R"({"t": 0, "gamepads": 5})"),
       "events[0].gamepads: expected how many pads are plugged in, 0 to 4"},
      {Script(R"({"t": 0, "stick": "left", "x": 0, "y": 0, "phase": "began"})"),
       "events[0].phase: not a member of a stick event"},
      // Values a replay's types cannot hold, once wrapped round or converted with undefined results.
      {R"({"version": 1, "events": [], "replay": {"screen": [4294967297, 720]}})",
       "replay.screen: expected [width, height] in pixels, each from 1 to 16384"},
      {R"({"version": 1, "events": [], "replay": {"preferences": {"money": 4294967296}}})",
       "replay.preferences.money: expected a 32-bit integer"},
      {R"({"version": 1, "events": [], "replay": {"preferences": {"sound": 1e300}}})",
       "replay.preferences.sound: expected a 32-bit integer, a number in a float's range"},
      {R"({"version": 1, "events": [{"t": 1e309, "key": "W", "down": true}]})",
       "line 1, column 33: the number 1e309 is out of range"},
  };
  // The last rows hold numbers too large for their types. 4294967297 is 2^32 + 1 and would wrap
  // round to 1 in 32 bits, a width the range check would accept, so the range has to be checked
  // before the number is narrowed. 4294967296 would likewise wrap to 0. 1e300 fits a double but
  // not a float, and 1e309 does not even fit a double, so it is reported by line and column like a
  // syntax error.
  for (const BrokenCase& c : cases) {
    // Cleared for each case, so that the count of one below is this case's alone.
    Log::Clear();
    EXPECT_EQ(ScriptedInput::FromText(c.text, "test.json"), nullptr) << c.text;
    // ASSERT, because the next checks read entry 0, which does not exist when nothing was logged.
    ASSERT_EQ(Log::Entries().size(), 1u) << c.text;
    EXPECT_EQ(Log::Entries()[0].level, LogLevel::Error);
    // rfind from position 0 matches only at the start, so a row may stop before the message does,
    // as the one for the pad button "select" stops within the list of names.
    EXPECT_EQ(Log::Entries()[0].text.rfind(std::string("Input script test.json: ") + c.message, 0), 0u)
        << Log::Entries()[0].text;
  }
}

TEST(InputScriptErrors, AMissingFileIsAnErrorLineNamingIt) {
  Log::Clear();
  // Load has no separate name argument, so the error names the path itself.
  EXPECT_EQ(ScriptedInput::Load("/nonexistent/input.json"), nullptr);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Input script /nonexistent/input.json: cannot be read"));
}

TEST(InputScriptErrors, TheIssuesExampleLoadsWithEveryKindOfEvent) {
  // The test ends by expecting an empty log, so entries left by earlier tests have to go first.
  Log::Clear();
  const auto input = ScriptedInput::FromText(
      R"({"version": 1, "events": [ {"t": 0.0, "key": "W", "down": true}, {"t": 1.0, "key": "W", "down": false},
          {"t": 1.2, "mouse": [0.5, 0.5]}, {"t": 1.2, "button": "left", "down": true}, {"t": 1.5, "wheel": -1},
          {"t": 2.0, "touch": 0, "x": 0.1, "y": 0.2, "phase": "began"}, {"t": 2.5, "touch": 0, "phase": "ended"},
          {"t": 3.0, "text": "quzm"}, {"t": 3.0, "action": "Submit"}, {"t": 4.0, "set": "Player.curHP", "value": 100},
          {"t": 4.0, "key": "\\", "down": true}, {"t": 4.0, "key": "Keypad Enter", "down": true} ]})",
      "example.json");
  ASSERT_NE(input, nullptr);
  // The touch that ended gives neither x nor y, which is allowed; only one of the two would be an
  // error.
  EXPECT_EQ(input->events().size(), 12u);
  // Events count from 0, so this is the eleventh. Its key is written as two backslashes because
  // JSON escapes a backslash with another; the raw string leaves both for the parser to read as
  // one.
  EXPECT_EQ(input->events()[10].key, Key::Backslash);
  EXPECT_TRUE(Log::Entries().empty());
}

TEST(InputScriptErrors, AReplayWithoutSizesWritesBackWithoutThem) {
  // Found by the fuzzer: the sizes it left out were written as [0, 0], which no script may hold.
  const InputScriptParse parsed = ParseInputScript(R"({"version": 1, "replay": {"seed": 9}, "events": []})");
  ASSERT_EQ(parsed.error, "");
  // The replay is optional and is dereferenced for the writer just below, which is undefined when
  // it is empty, so the test has to stop here in that case.
  ASSERT_TRUE(parsed.replay);
  const std::string written = WriteInputScript(parsed.events, &*parsed.replay);
  const InputScriptParse again = ParseInputScript(written);
  // Sizes written as 0 would fail here, since a screen's sides must be from 1 to 16384.
  EXPECT_EQ(again.error, "") << written;
  ASSERT_TRUE(again.replay);
  EXPECT_EQ(again.replay->seed, 9u);
  // A size that was not given is held as 0, which the writer has to take as absent and leave out.
  EXPECT_EQ(again.replay->screenWidth, 0);
}

}  // namespace
}  // namespace shamble::test
