#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/RunnerFixture.h"

namespace shamble {

namespace {

// The pause screen's controls at 1280x720, as fractions from the bottom-left corner: five rows
// of 72 pixels with gaps of 10.8, centred; the volume row's - and + at its ends. The HUD's pause
// button in touch mode sits in the top-left corner (64 pixels from 6, 6); with keys and mouse
// right of the 300-pixel gauges' column, 12 from the top.
constexpr double kResume[] = {0.5, 0.615};
constexpr double kLeave[] = {0.5, 0.27};
constexpr double kControls[] = {0.5, 0.385};
constexpr double kVolumeDown[] = {0.348, 0.5};
constexpr double kTouchButton[] = {38.0 / 1280, 682.0 / 720};
constexpr double kMouseButton[] = {(324.0 + 22.0) / 1280, (720.0 - 12.0 - 22.0) / 720};

std::string At(double t) { return R"({"t": )" + std::to_string(t); }

std::string Key(double t, const char* key) {
  return At(t) + R"(, "key": ")" + key + R"(", "down": true}, )" + At(t + 0.05) + R"(, "key": ")" + key +
         R"(", "down": false})";
}
std::string Pad(double t, const char* button) {
  return At(t) + R"(, "padButton": ")" + button + R"(", "down": true}, )" + At(t + 0.05) +
         R"(, "padButton": ")" + button + R"(", "down": false})";
}
std::string Click(double t, const double* at) {
  const std::string where = std::to_string(at[0]) + ", " + std::to_string(at[1]);
  return At(t) + R"(, "mouse": [)" + where + "]}, " + At(t + 0.05) +
         R"(, "button": "left", "down": true}, )" + At(t + 0.1) + R"(, "button": "left", "down": false})";
}
std::string Tap(double t, const double* at) {
  const std::string where = R"("x": )" + std::to_string(at[0]) + R"(, "y": )" + std::to_string(at[1]);
  return At(t) + R"(, "touch": 5, )" + where + R"(, "phase": "began"}, )" + At(t + 0.1) +
         R"(, "touch": 5, )" + where + R"(, "phase": "ended"})";
}

// The test level played headless at 1280x720 with W held from the start; the dump at the end.
class PauseRun : public test::RunnerTest {
 protected:
  nlohmann::json Play(const std::string& events, double seconds, const char* mode) {
    const std::string all = R"({"t": 0, "key": "W", "down": true})" + (events.empty() ? "" : ", " + events);
    return Run({"--input", Script("[" + all + "]"), "--size", "1280x720", "--scene", "TestLevel", "--set",
                std::string("MainMenu.ControlMode=") + mode, "--set", "MainMenu.joystickSize=0.3", "--set",
                "MainMenu.volume=0.5", "--set", "SceneController.hasVisitedLanguages=true", "--seconds",
                std::to_string(seconds)});
  }
};

nlohmann::json PlayerAt(const nlohmann::json& dump) { return dump["statics"]["Player.Player_Pos"]; }

bool Said(const nlohmann::json& dump, const std::string& line) {
  for (const nlohmann::json& entry : dump["log"]) {
    if (entry["text"] == line) return true;
  }
  return false;
}

}  // namespace

// Every way into the pause stops the level's time (the player held W and stands still), and
// every way out lets it run on; the pause opens at 0.5 s and closes at 1.2 s.
TEST_F(PauseRun, EachWayInStopsTheLevelAndEachWayOutLetsItRunOn) {
  const struct {
    const char* what;
    const char* mode;
    std::string in;
    std::string out;
  } cases[] = {
      {"Tab, Tab", "Mouse", Key(0.5, "Tab"), Key(1.2, "Tab")},
      {"Start, Start", "Touch", Pad(0.5, "start"), Pad(1.2, "start")},
      {"Start, B", "Touch", Pad(0.5, "start"), Pad(1.2, "b")},
      {"the HUD's button tapped, Resume tapped", "Touch", Tap(0.5, kTouchButton), Tap(1.2, kResume)},
      {"the HUD's button clicked, Resume clicked", "Mouse", Click(0.5, kMouseButton), Click(1.2, kResume)},
      {"the window lost the focus, Tab", "Mouse", At(0.5) + R"(, "focus": false})", Key(1.2, "Tab")},
  };
  const nlohmann::json unpaused0 = Play("", 0.9, "Mouse");
  const nlohmann::json unpaused1 = Play("", 1.1, "Mouse");
  ASSERT_TRUE(unpaused0.is_object() && unpaused1.is_object());
  ASSERT_NE(PlayerAt(unpaused0), PlayerAt(unpaused1)) << "W walks the player in this level";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string events = c.in + ", " + c.out;
    const nlohmann::json early = Play(events, 0.9, c.mode);
    const nlohmann::json late = Play(events, 1.1, c.mode);
    const nlohmann::json after = Play(events, 1.8, c.mode);
    ASSERT_TRUE(early.is_object() && late.is_object() && after.is_object());
    EXPECT_TRUE(Said(early, "Paused"));
    EXPECT_EQ(PlayerAt(early), PlayerAt(late)) << "the level's time stands still";
    EXPECT_TRUE(Said(after, "Resumed"));
    EXPECT_NE(PlayerAt(after), PlayerAt(late)) << "and runs on afterwards";
    EXPECT_EQ(after["scene"]["name"], "TestLevel");
  }
}

// With the HUD hidden (C) its pause button goes too: a click there does not pause, Tab still does.
TEST_F(PauseRun, TheHudsPauseButtonHidesWithTheHud) {
  const nlohmann::json clicked = Play(Key(0.2, "C") + ", " + Click(0.5, kMouseButton), 1.1, "Mouse");
  const nlohmann::json tabbed = Play(Key(0.2, "C") + ", " + Key(0.5, "Tab"), 1.1, "Mouse");
  ASSERT_TRUE(clicked.is_object() && tabbed.is_object());
  EXPECT_FALSE(Said(clicked, "Paused"));
  EXPECT_TRUE(Said(tabbed, "Paused"));
}

// Leave level does what Escape does: the main menu, the level left, nothing stored; Escape still
// leaves at once, also from the pause.
TEST_F(PauseRun, LeaveLevelDoesWhatEscapeDoes) {
  const nlohmann::json escaped = Play(Key(0.5, "Escape"), 1.0, "Mouse");
  const nlohmann::json escapedPaused = Play(Key(0.3, "Tab") + ", " + Key(0.5, "Escape"), 1.0, "Mouse");
  const nlohmann::json left = Play(Key(0.3, "Tab") + ", " + Click(0.45, kLeave), 1.0, "Mouse");
  for (const nlohmann::json* dump : {&escaped, &escapedPaused, &left}) {
    ASSERT_TRUE(dump->is_object());
    EXPECT_EQ((*dump)["scene"]["name"], "MainMenu");
    EXPECT_EQ((*dump)["statics"]["LastLevel.outcome"], "Escaped");
    EXPECT_EQ((*dump)["statics"]["LastLevel.level"], escaped["statics"]["LastLevel.level"]);
    EXPECT_EQ((*dump)["preferences"], escaped["preferences"]);
    EXPECT_EQ((*dump)["statics"]["MainMenu.MONEY"], escaped["statics"]["MainMenu.MONEY"]);
  }
  EXPECT_FALSE(escaped["preferences"].contains("money")) << "nothing stored";
}

// The pause's own controls: the volume steps down (and is stored), the control mode switches.
TEST_F(PauseRun, ThePauseSetsTheVolumeAndTheControlMode) {
  const nlohmann::json dump =
      Play(Key(0.3, "Tab") + ", " + Click(0.5, kVolumeDown) + ", " + Click(0.8, kControls), 1.2, "Mouse");
  ASSERT_TRUE(dump.is_object());
  EXPECT_NEAR(dump["statics"]["MainMenu.volume"].get<double>(), 0.4, 1e-6);
  EXPECT_NEAR(dump["preferences"]["sound"].get<double>(), 0.4, 1e-6);
  EXPECT_EQ(dump["statics"]["MainMenu.ControlMode"], "Touch");
  EXPECT_EQ(dump["statics"]["MainMenu.controlModeChosen"], true);
}

}  // namespace shamble
