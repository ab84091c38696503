#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/store/Files.h"
#include "support/RunnerFixture.h"

namespace shamble {

namespace {

// A click of the menu's GUI buttons: the mouse goes there, then the button goes down and up in
// later frames (positions are fractions of the screen from its bottom-left corner).
std::string Click(double t, double x, double y) {
  auto at = [](double s) { return std::to_string(s); };
  return R"({"t": )" + at(t) + R"(, "mouse": [)" + at(x) + ", " + at(y) + "]}, " + R"({"t": )" +
         at(t + 0.05) + R"(, "button": "left", "down": true}, )" + R"({"t": )" + at(t + 0.15) +
         R"(, "button": "left", "down": false})";
}

using MenuRun = test::RunnerTest;

}  // namespace

// The whole way of a player from the program's start: the language screen, the gun shop with
// money stored before the run, the level screen, Play, the level, and Escape back to the menu.
TEST_F(MenuRun, FromTheStartThroughTheLanguageScreenAndTheShopIntoTheTutorialAndBack) {
  const std::string input =
      Script("[" + std::string(R"({"t": 0.3, "key": "Return", "down": true}, )") +
             R"({"t": 0.35, "key": "Return", "down": false}, )" + Click(0.6, 0.495, 0.6) +
             ", " +                           // the third gun slot: Negev, 400
             Click(0.9, 0.7, 0.1) + ", " +    // tab 3, the levels
             Click(1.2, 0.175, 0.6) + ", " +  // the first level slot
             Click(1.5, 0.9, 0.1) + ", " +    // Play
             R"({"t": 2.6, "key": "Escape", "down": true}, {"t": 2.7, "key": "Escape", "down": false}])");
  struct Stage {
    const char* seconds;
    const char* scene;
  };
  for (const Stage& stage : {Stage{"0.2", "Languages"}, Stage{"0.5", "MainMenu"}, Stage{"2.5", "Tutorial"},
                             Stage{"3.0", "MainMenu"}}) {
    SCOPED_TRACE(stage.seconds);
    // Each stage is a run of its own from the same stored start.
    WriteFileAtomic(home / "preferences.json", R"({"version": 1, "entries": {"money": {"int": 400}}})");
    const nlohmann::json dump = Run({"--input", input, "--size", "1280x720", "--seconds", stage.seconds});
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["scene"]["name"], stage.scene);
    const nlohmann::json& s = dump["statics"];
    if (std::string(stage.scene) == "Tutorial") {
      EXPECT_EQ(s["PlayerShooting.GUN"], 2) << "Negev, which 400 reaches";
      EXPECT_EQ(s["MainMenu.MONEY"], 400) << "nothing is spent";
      EXPECT_EQ(s["MainMenu.SelectedLevel"], 1);
    }
    if (std::string(stage.seconds) == "3.0") {
      EXPECT_EQ(s["LastLevel.outcome"], "Escaped");
      EXPECT_EQ(s["LastLevel.level"], 1);
      EXPECT_EQ(s["SceneController.hasVisitedLanguages"], true);
      EXPECT_EQ(dump["preferences"]["money"], 400);
    }
  }
}

// The console through the GUI pass: F1 opens it, the typed line lands in its field, Return runs it.
TEST_F(MenuRun, TheConsoleTakesATypedLineThroughItsFieldAndRunsIt) {
  const std::string input = Script(R"([
    {"t": 0.3, "key": "F1", "down": true}, {"t": 0.35, "key": "F1", "down": false},
    {"t": 0.6, "text": "give quzm"}, {"t": 0.8, "key": "Return", "down": true}, {"t": 0.85, "key": "Return", "down": false},
    {"t": 1.0, "text": "QUZM"}, {"t": 1.2, "key": "Return", "down": true}, {"t": 1.25, "key": "Return", "down": false}])");
  const nlohmann::json dump =
      Run({"--input", input, "--set", "SceneController.hasVisitedLanguages=true", "--seconds", "1.5"});
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(dump["scene"]["name"], "MainMenu");
  EXPECT_EQ(dump["statics"]["MainMenu.MONEY"], 1000) << "once: the capitals match nothing";
  EXPECT_EQ(dump["preferences"]["money"], 1000);
}

// At half resolution the menu's buttons keep their place in the window: a tap on the controls
// button's image switches the mode, a tap in the gap just past it does nothing.
TEST_F(MenuRun, AtHalfResolutionATapHitsTheControlsButtonAndNothingBeyondIt) {
  const struct {
    double x;
    const char* mode;
  } cases[] = {{0.34, "Mouse"}, {0.37, "Touch"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    // Each case starts from this store alone (the run before stored the mode it switched to).
    WriteFileAtomic(home / "preferences.json",
                    R"({"version": 1, "entries": {"RenderResolutionHalf": {"int": 1}}})");
    // A touch screen's taps: the menu offers touch there, and the button switches it off.
    const std::string input =
        Script(R"([{"t": 0, "touchScreen": true}, )" + Click(0.2, 0.3, 0.1) + ", " +  // tab 1, the settings
               R"({"t": 0.6, "touch": 0, "x": )" + std::to_string(c.x) +
               R"(, "y": 0.265, "phase": "began"}, {"t": 0.7, "touch": 0, "phase": "ended"}])");
    const nlohmann::json dump = Run({"--input", input, "--size", "1280x720", "--set",
                                     "SceneController.hasVisitedLanguages=true", "--seconds", "1"});
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["statics"]["RenderResolutionManager.isHalfResolution"], true);
    EXPECT_EQ(dump["scene"]["name"], "MainMenu");
    EXPECT_EQ(dump["statics"]["MainMenu.ControlMode"], c.mode);
  }
}

}  // namespace shamble
