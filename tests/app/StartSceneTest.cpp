/*
 * Plays the start scene in this process for half a second of game time per run and checks where
 * the player ends up. Run writes the preferences and a script of timed input events into a
 * temporary folder, starts the game on them through its own command line and returns the parsed
 * dump. The tests vary stored progress, selected level and input, then compare the scene, statics,
 * labels and preferences in the dump. Preferences and input must be written before the game
 * starts, and the dump is read only after it returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Runner.h"
#include "platform/core/Log.h"
#include "platform/store/Files.h"
#include "support/TempFolder.h"

namespace shamble {

namespace {

// Scene 0 on the project's data, with stored progress and one key or tap.
class StartScene : public ::testing::Test {
 protected:
  // The preferences and events are JSON text, spliced into their files as they are. A run that
  // fails yields a null or discarded value rather than an exception, so callers assert is_object()
  // before they index it.
  nlohmann::json Run(const std::string& preferences, const std::string& events, const std::string& selected,
                     const std::vector<std::string>& extra = {}) {
    // The log is shared by the runs in this process; cleared here, it holds only the latest run
    // when a test searches it.
    Log::Clear();
    WriteFileAtomic(home / "preferences.json", R"({"version": 1, "entries": )" + preferences + "}");
    WriteFileAtomic(home / "input.json", R"({"version": 1, "events": )" + events + "}");
    std::vector<std::string> args = {"--headless",
                                     "--data",
                                     std::string(SHAMBLE_SOURCE_DIR) + "/data",
                                     "--home",
                                     home.path,
                                     "--input",
                                     home / "input.json",
                                     "--seconds",
                                     "0.5",
                                     "--set",
                                     "MainMenu.SelectedLevel=" + selected,
                                     "--dump",
                                     home / "dump.json"};
    // The extra arguments come last, after the fixed ones.
    args.insert(args.end(), extra.begin(), extra.end());
    std::string error;
    auto cl = ParseCommandLine(args, error);
    EXPECT_TRUE(cl) << error;
    // EXPECT_TRUE only records the failure and goes on, so this return keeps an empty result from
    // being dereferenced below.
    if (!cl) return {};
    EXPECT_EQ(RunGame(*cl), 0);
    // A missing dump is read as empty text, and with exceptions turned off the parser gives a
    // discarded value for it.
    return nlohmann::json::parse(ReadTextFile(home / "dump.json").value_or(""), nullptr, false);
  }
  TempFolder home;
};

// Pressed and released well inside the 0.5 seconds that a run lasts.
constexpr const char* kReturn =
    R"([{"t": 0.1, "key": "Return", "down": true}, {"t": 0.2, "key": "Return", "down": false}])";
// The tap is near a corner, far from the controls button, which would take the tap for itself.
constexpr const char* kTap = R"([{"t": 0.1, "touch": 0, "x": 0.9, "y": 0.9, "phase": "began"},
                                 {"t": 0.2, "touch": 0, "phase": "ended"}])";

}  // namespace

TEST_F(StartScene, ItLoadsTheStoredProgressAsTheMainMenuDoesAndShowsIt) {
  nlohmann::json dump =
      Run(R"({"money": {"int": 140}, "levels": {"int": 3}, "joystick": {"float": 0.25}})", "[]", "1");
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(dump["scene"]["name"], "Start");
  const nlohmann::json& s = dump["statics"];
  EXPECT_EQ(s["MainMenu.MONEY"], 140);
  EXPECT_EQ(s["MainMenu.LEVELS"], 3);
  EXPECT_FLOAT_EQ(s["MainMenu.joystickSize"].get<float>(), 0.25f);
  EXPECT_FLOAT_EQ(s["MainMenu.volume"].get<float>(), 1.0f) << "no \"sound\" stored: the default";
  EXPECT_EQ(s["MainMenu.ControlMode"], "Touch");
  // Each label ends in a bar, so a search for "Money: 140|" cannot be satisfied by a label that
  // reads "Money: 1400".
  std::string labels;
  for (const auto& o : dump["objects"]) {
    for (const auto& c : o["components"]) {
      if (c["type"] == "Label") labels += c["fields"]["text"].get<std::string>() + "|";
    }
  }
  EXPECT_NE(labels.find("Money: 140|"), std::string::npos) << labels;
  EXPECT_NE(labels.find("Levels unlocked: 3|"), std::string::npos) << labels;
}

// Level 40 of 50 passes the unlock check but has no scene, so that case reaches the fallback to
// level one by another way than the locked level 2 does.
TEST_F(StartScene, AKeyOrATapStartsTheSelectedLevelWhenItIsUnlockedElseLevelOne) {
  const struct {
    const char* events;
    const char* selected;
    const char* levels;
    const char* scene;
  } cases[] = {
      {kReturn, "1", "1", "Tutorial"},   {kTap, "1", "1", "Tutorial"},
      {kReturn, "2", "3", "KillFrenzy"}, {kReturn, "2", "1", "Tutorial"},  // level 2 is not unlocked yet
      {kReturn, "40", "50", "Tutorial"},                                   // no such scene
      {"[]", "1", "1", "Start"},                                           // nothing pressed: it waits
  };
  for (const auto& c : cases) {
    // The number of levels is kept as text because it is pasted straight into the JSON.
    nlohmann::json dump = Run(std::string(R"({"levels": {"int": )") + c.levels + "}}", c.events, c.selected);
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["scene"]["name"], c.scene) << c.events << " selected " << c.selected << " of " << c.levels;
  }
}

// A desktop player has no touch screen: the controls button (or M) turns on keyboard and mouse,
// and a tap on that button must not also start the level.
TEST_F(StartScene, TheControlsButtonOrMSwitchesTheControlModeWithoutStartingTheLevel) {
  // The middle of the controls button: half the width, a tenth of the height.
  constexpr const char* kTapControls = R"([{"t": 0.1, "touch": 0, "x": 0.5, "y": 0.1, "phase": "began"},
                                           {"t": 0.2, "touch": 0, "phase": "ended"}])";
  // Two full presses, so the mode goes from Touch to Mouse and back. Were the key taken only once,
  // the run would end in Mouse.
  constexpr const char* kM = R"([{"t": 0.1, "key": "M", "down": true}, {"t": 0.2, "key": "M", "down": false},
                                 {"t": 0.3, "key": "M", "down": true}, {"t": 0.4, "key": "M", "down": false}])";
  const struct {
    const char* events;
    const char* mode;
    const char* caption;
  } cases[] = {{kTapControls, "Mouse", "Controls: keyboard and mouse"}, {kM, "Touch", "Controls: touch"}};
  for (const auto& c : cases) {
    nlohmann::json dump = Run("{}", c.events, "1");
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["scene"]["name"], "Start") << c.events;
    EXPECT_EQ(dump["statics"]["MainMenu.ControlMode"], c.mode) << c.events;
    // Run has just written an empty store, so this key can only come from the switch itself, even
    // where the mode is back at its default.
    EXPECT_EQ(dump["preferences"]["ControlMode"], c.mode) << "stored and flushed";
    std::string labels;
    for (const auto& o : dump["objects"]) {
      for (const auto& comp : o["components"]) {
        if (comp["type"] == "Label") labels += comp["fields"]["text"].get<std::string>() + "|";
      }
    }
    EXPECT_NE(labels.find(std::string(c.caption) + "|"), std::string::npos) << labels;
  }
  // Only the last case's log is left by now, the one with the two M presses, whose second press
  // logs this.
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Switched control mode to Touch"));
}

// At half resolution the buttons keep their size in the window's pixels: a tap on the controls
// button's image still switches the mode, and a tap just past it (inside the button only if the
// button had doubled) starts the level instead.
TEST_F(StartScene, AtHalfResolutionATapHitsTheButtonsImageAndNothingBeyondIt) {
  // The controls button is 380 pixels wide, centred, with its middle at a tenth of the height.
  const struct {
    // Half of the button's 380 pixels is 190. A tap 150 pixels right of the centre is on it; one
    // at 220 is past it, yet would be inside the 380 of a button twice as wide.
    double x;
    const char* mode;
    const char* scene;
  } cases[] = {{0.5 + 150.0 / 1280.0, "Mouse", "Start"}, {0.5 + 220.0 / 1280.0, "Touch", "Tutorial"}};
  for (const auto& c : cases) {
    // std::to_string keeps six decimals, which at 1280 pixels is an error of less than a
    // thousandth of a pixel.
    const std::string tap = R"([{"t": 0.1, "touch": 0, "x": )" + std::to_string(c.x) +
                            R"(, "y": 0.1, "phase": "began"}, {"t": 0.2, "touch": 0, "phase": "ended"}])";
    // The size must stay 1280 wide, since the cases turn their pixels into fractions by that
    // width.
    nlohmann::json dump = Run(R"({"RenderResolutionHalf": {"int": 1}})", tap, "1", {"--size", "1280x720"});
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["statics"]["RenderResolutionManager.isHalfResolution"], true);
    EXPECT_EQ(dump["statics"]["MainMenu.ControlMode"], c.mode) << c.x;
    EXPECT_EQ(dump["scene"]["name"], c.scene) << c.x;
  }
}

}  // namespace shamble
