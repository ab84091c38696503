#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/input/InputState.h"
#include "platform/input/ScriptedInput.h"
#include "platform/runtime/Engine.h"
#include "platform/system/Links.h"
#include "state/GameState.h"
#include "support/RunnerFixture.h"

namespace shamble::test {

namespace {

std::string At(double v) { return std::to_string(v); }

// The mouse goes to (x, y) (fractions of the screen from its bottom-left corner), then the left
// button goes down and up in later frames: a click for the UI and for the GUI pass alike.
std::string Click(double t, double x, double y) {
  return R"({"t": )" + At(t) + R"(, "mouse": [)" + At(x) + ", " + At(y) + "]}, " + R"({"t": )" +
         At(t + 0.05) + R"(, "button": "left", "down": true}, )" + R"({"t": )" + At(t + 0.15) +
         R"(, "button": "left", "down": false})";
}

std::string Key(double t, const std::string& key) {
  return R"({"t": )" + At(t) + R"(, "key": ")" + key + R"(", "down": true}, {"t": )" + At(t + 0.05) +
         R"(, "key": ")" + key + R"(", "down": false})";
}

std::string Pad(double t, const std::string& button) {
  return R"({"t": )" + At(t) + R"(, "padButton": ")" + button + R"(", "down": true}, {"t": )" + At(t + 0.05) +
         R"(, "padButton": ")" + button + R"(", "down": false})";
}

// Return leaves the language screen that comes first in every run; the rest follows it.
std::string FromTheMenu(const std::string& events) { return "[" + Key(0.3, "Return") + ", " + events + "]"; }

// The menu's controls at 1280 x 720 (fractions from the bottom-left).
constexpr double kPlayX = 0.9, kPlayY = 0.1;  // the Play GUI button
constexpr double kTab1X = 0.3, kTabY = 0.1;   // the settings tab
constexpr double kHelpX = 0.5, kHelpY = 0.8;  // "How to play"
constexpr double kAdX = 0.79, kAdY = 0.83;    // "Watch an ad for 680" (gun shop)

class MenuControlsTest : public RunnerTest {
 protected:
  nlohmann::json RunMenu(const std::string& events, const std::string& seconds) {
    return Run({"--size", "1280x720", "--input", Script(FromTheMenu(events)), "--seconds", seconds});
  }
  // The same with `started` called once the first menu is in, before its first frame.
  nlohmann::json RunMenu(const std::string& events, const std::string& seconds,
                         std::function<void()> started) {
    Log::Clear();
    std::string error;
    auto cl = ParseCommandLine({"--headless", "--data", std::string(SHAMBLE_SOURCE_DIR) + "/data", "--home",
                                home.path, "--dump", home / "dump.json", "--size", "1280x720", "--input",
                                Script(FromTheMenu(events)), "--seconds", seconds},
                               error);
    EXPECT_TRUE(cl) << error;
    if (!cl) return {};
    RunHooks hooks;
    hooks.started = [&](Engine&) { started(); };
    EXPECT_EQ(RunGame(*cl, hooks), 0);
    return nlohmann::json::parse(ReadTextFile(home / "dump.json").value_or(""), nullptr, false);
  }
  // The same at 1280 x 720 with the screen changed to `width` x `height` at `turnAt` seconds, as a
  // resized window, F11 or a phone turned does it.
  nlohmann::json RunMenuTurned(const std::string& events, const std::string& seconds, double turnAt,
                               int width, int height) {
    class Turning : public InputSource {
     public:
      Turning(std::unique_ptr<ScriptedInput> script, double at, int w, int h)
          : script_(std::move(script)), at_(at), w_(w), h_(h) {}
      void BeginFrame(int64_t frame, double start, InputState& state) override {
        if (!turned_ && start >= at_) {
          state.SetScreenSize(w_, h_);
          turned_ = true;
        }
        script_->BeginFrame(frame, start, state);
      }

     private:
      std::unique_ptr<ScriptedInput> script_;
      double at_;
      int w_, h_;
      bool turned_ = false;
    };
    const std::string text = R"({"version": 1, "events": )" + FromTheMenu(events) + "}";
    std::unique_ptr<ScriptedInput> script = ScriptedInput::FromText(text, "turned.json");
    EXPECT_TRUE(script);
    if (!script) return {};
    Turning turning(std::move(script), turnAt, width, height);
    Log::Clear();
    std::string error;
    auto cl = ParseCommandLine(
        {"--headless", "--data", std::string(SHAMBLE_SOURCE_DIR) + "/data", "--home", home.path, "--dump",
         home / "dump.json", "--size", "1280x720", "--seconds", seconds},
        error);
    EXPECT_TRUE(cl) << error;
    if (!cl) return {};
    RunHooks hooks;
    hooks.started = [&](Engine& engine) { engine.SetInputSource(&turning); };
    EXPECT_EQ(RunGame(*cl, hooks), 0);
    return nlohmann::json::parse(ReadTextFile(home / "dump.json").value_or(""), nullptr, false);
  }
  static nlohmann::json Fields(const nlohmann::json& dump, const std::string& object,
                               const std::string& type) {
    if (const nlohmann::json* o = Object(dump, object)) {
      for (const auto& c : (*o)["components"]) {
        if (c["type"] == type) return c["fields"];
      }
    }
    return {};
  }
  static bool Logged(const nlohmann::json& dump, const std::string& text) {
    for (const auto& line : dump["log"]) {
      if (line["text"] == text) return true;
    }
    return false;
  }
  static void NoErrors(const nlohmann::json& dump) {
    for (const auto& line : dump["log"]) EXPECT_NE(line["level"], "error") << line["text"];
  }
};

}  // namespace

TEST_F(MenuControlsTest, EachSceneButtonLoadsItsScene) {
  // The three buttons share the top right corner, (0.70, 0.88) - (0.98, 0.98), in one row on a
  // desktop window.
  const struct {
    double x, y;
    const char* scene;
  } cases[] = {{0.75, 0.93, "Settings"}, {0.84, 0.93, "Customise"}, {0.93, 0.93, "LevelEditor"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    const nlohmann::json dump = RunMenu(Click(0.6, c.x, c.y), "1.2");
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["scene"]["name"], c.scene);
    EXPECT_TRUE(Logged(dump, std::string("Loading scene: ") + c.scene));
    NoErrors(dump);
  }
}

// The GUI buttons lie over the pictures in the current screen's fractions: after the screen
// changes, a tap where the old screen had a slot selects nothing, and the tabs and Play work.
TEST_F(MenuControlsTest, TheGuiButtonsFollowTheScreenAfterItChanges) {
  const struct {
    const char* what;
    int width, height;
  } cases[] = {
      {"F11 to 1920x1080", 1920, 1080}, {"a phone turned upright", 720, 1280}, {"narrower", 900, 720}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFileAtomic(home / "preferences.json", R"({"version": 1, "entries": {"money": {"int": 400}}})");
    // (0.33, 0.75) is the shop's heading now; at 1280 x 720 it was the Negev's slot (400).
    nlohmann::json dump =
        RunMenuTurned(Click(0.6, 0.33, 0.75) + ", " + Click(0.9, 0.7, 0.1), "1.3", 0.5, c.width, c.height);
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["statics"]["PlayerShooting.GUN"], 0) << "a tap on no slot chose a gun";
    EXPECT_EQ(Fields(dump, "MainMenu", "MainMenu")["slide"], 3) << "the levels tab did nothing";

    dump = RunMenuTurned(Click(0.9, 0.7, 0.1) + ", " + Click(1.2, 0.9, 0.1), "1.6", 0.5, c.width, c.height);
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["scene"]["name"], "Tutorial") << "Play did not start the first level";
    NoErrors(dump);
  }
}

// The settings screen shows what is stored: the volume and the joystick as levels, the
// difficulty in force on its button, whether the story texts show; Easy then moves the highlight.
TEST_F(MenuControlsTest, TheSettingsScreenShowsTheStoredValues) {
  WriteFileAtomic(home / "preferences.json",
                  R"({"version": 1, "entries": {"sound": {"float": 0.6}, "joystick": {"float": 0.4}}})");
  const std::array<double, 4> chosen{0.227, 0.431, 0.647, 1.0}, other{0.173, 0.204, 0.251, 1.0};
  auto colour = [](const nlohmann::json& fields) {
    std::array<double, 4> c{};
    for (size_t i = 0; i < 4; ++i) c[i] = std::round(fields["color"][i].get<double>() * 1000) / 1000;
    return c;
  };
  nlohmann::json dump = RunMenu(Click(0.6, kTab1X, kTabY), "1.0");
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(Fields(dump, "VolumeValue", "Label")["text"], "60\u00a0%");
  EXPECT_EQ(Fields(dump, "JoystickValue", "Label")["text"], "40\u00a0%");
  EXPECT_EQ(Fields(dump, "StoryFeedback", "Label")["text"], "Story texts are shown");
  EXPECT_EQ(colour(Fields(dump, "Button Normal", "Image")), chosen);
  EXPECT_EQ(colour(Fields(dump, "Button Easy", "Image")), other);

  dump = RunMenu(Click(0.6, kTab1X, kTabY) + ", " + Click(0.9, 0.47, 0.375), "1.3");  // Easy
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(dump["statics"]["GameManager.CurrentDifficulty"], "Easy");
  EXPECT_EQ(colour(Fields(dump, "Button Easy", "Image")), chosen);
  EXPECT_EQ(colour(Fields(dump, "Button Normal", "Image")), other);
  NoErrors(dump);
}

// Without a mouse: the first key shows the focus on Play, the arrows (the d-pad) move it to the
// levels tab and back, Return (A) presses; the language screen before takes Return (A) too.
TEST_F(MenuControlsTest, KeysAndThePadReachTheLevelsTabAndPlay) {
  const struct {
    const char* how;
    std::string (*press)(double, const std::string&);
    const char *ok, *left, *right;
  } cases[] = {{"keys", Key, "Return", "Left Arrow", "Right Arrow"}, {"pad", Pad, "a", "left", "right"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    const std::string toTab = c.press(0.3, c.ok) + ", " + c.press(0.6, c.left) + ", " + c.press(0.7, c.left) +
                              ", " + c.press(0.8, c.ok);
    nlohmann::json dump =
        Run({"--size", "1280x720", "--input", Script("[" + toTab + "]"), "--seconds", "0.95"});
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["scene"]["name"], "MainMenu");
    EXPECT_EQ(Fields(dump, "MainMenu", "MainMenu")["slide"], 3);
    EXPECT_EQ(dump["statics"]["MenuFocus.focused"], "GUI tab 3");
    const nlohmann::json* frame = Object(dump, "Frame");
    ASSERT_TRUE(frame);
    EXPECT_EQ((*frame)["activeSelf"], true) << "the focus is drawn";

    dump = Run({"--size", "1280x720", "--input",
                Script("[" + toTab + ", " + c.press(0.9, c.right) + ", " + c.press(1.0, c.ok) + "]"),
                "--seconds", "1.3"});
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["scene"]["name"], "Tutorial");
    NoErrors(dump);
  }
}

// Each other menu screen back to the menu without a mouse, and on to Play: Tab to Back and
// Return, the arrows to Back and Return, Backspace, the pad's B.
TEST_F(MenuControlsTest, EverySettingsScreenGoesBackAndOnToPlayWithoutAMouse) {
  std::string tabs;
  for (int i = 0; i < 9; ++i) tabs += Key(0.3 + 0.05 * i, "Tab") + ", ";  // the first shows the focus
  const struct {
    const char* scene;
    std::string back;
  } cases[] = {{"Settings", tabs + Key(0.9, "Return")},
               {"Customise", Key(0.3, "Down Arrow") + ", " + Key(0.4, "Down Arrow") + ", " +
                                 Key(0.5, "Down Arrow") + ", " + Key(0.9, "Return")},
               {"Settings", Key(0.9, "Backspace")},
               {"Customise", Pad(0.9, "b")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + ": " + c.back);
    nlohmann::json dump =
        Run({"--size", "1280x720", "--scene", c.scene, "--set", "SceneController.hasVisitedLanguages=true",
             "--input", Script("[" + c.back + ", " + Key(1.3, "Return") + "]"), "--seconds", "1.2"});
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["scene"]["name"], "MainMenu");
    dump = Run({"--size", "1280x720", "--scene", c.scene, "--set", "SceneController.hasVisitedLanguages=true",
                "--input", Script("[" + c.back + ", " + Key(1.3, "Return") + "]"), "--seconds", "1.6"});
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["scene"]["name"], "Tutorial");
    NoErrors(dump);
  }
}

// Backspace closes the colour screen's open list first, and only then goes back.
TEST_F(MenuControlsTest, BackspaceClosesAnOpenListBeforeItGoesBack) {
  const std::string openList = Click(0.4, 0.14, 0.675);  // the muzzle-flash dropdown
  for (const bool twice : {false, true}) {
    SCOPED_TRACE(twice ? "twice" : "once");
    std::string events = openList + ", " + Key(0.8, "Backspace");
    if (twice) events += ", " + Key(1.0, "Backspace");
    const nlohmann::json dump = Run({"--size", "1280x720", "--scene", "Customise", "--set",
                                     "SceneController.hasVisitedLanguages=true", "--input",
                                     Script("[" + events + "]"), "--seconds", "1.3"});
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["scene"]["name"], twice ? "MainMenu" : "Customise");
    NoErrors(dump);
  }
}

// Backspace and the pad's B close the help panel, the topmost thing on the menu, and stay there.
TEST_F(MenuControlsTest, BackspaceAndThePadsBCloseTheHelpPanel) {
  for (const std::string& back : {Key(0.9, "Backspace"), Pad(0.9, "b")}) {
    SCOPED_TRACE(back);
    const nlohmann::json dump = RunMenu(Click(0.6, kHelpX, kHelpY) + ", " + back, "1.1");
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["scene"]["name"], "MainMenu");
    EXPECT_EQ((*Object(dump, "Panel"))["activeSelf"], false);
    NoErrors(dump);
  }
}

// A phone has no keys: the language screen's key line goes and the control button's caption
// leaves out its M; a desktop keeps both.
TEST_F(MenuControlsTest, NoKeyboardHintsOnATouchScreen) {
  for (const bool touch : {false, true}) {
    SCOPED_TRACE(touch ? "touch screen" : "no touch screen");
    const std::string device = R"({"t": 0, "touchScreen": )" + std::string(touch ? "true" : "false") + "}";
    nlohmann::json dump =
        Run({"--size", "1280x720", "--input", Script("[" + device + "]"), "--seconds", "0.3"});
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["scene"]["name"], "Languages");
    EXPECT_EQ(Fields(dump, "Keys", "Label").is_null(), false);
    bool shown = false;
    for (const auto& c : (*Object(dump, "Keys"))["components"]) {
      if (c["type"] == "Label") shown = c["enabled"];
    }
    EXPECT_EQ(shown, !touch);

    dump = Run({"--size", "1280x720", "--input",
                Script("[" + device + ", " + Key(0.3, "Return") + ", " + Click(0.6, kTab1X, kTabY) + "]"),
                "--seconds", "1.0"});
    ASSERT_TRUE(dump.is_object());
    std::string caption;
    for (const auto& o : dump["objects"]) {
      if (o["name"] != "Caption" || o["parent"] != "Button Controls") continue;
      for (const auto& c : o["components"]) {
        if (c["type"] == "Label") caption = c["fields"]["text"];
      }
    }
    EXPECT_EQ(caption, touch ? "Controls: touch" : "Controls: keyboard and mouse (M)");
    NoErrors(dump);
  }
}

TEST_F(MenuControlsTest, TheCommunityButtonOpensTheForum) {
  const std::string handler = home / "handler.sh";
  const std::string got = home / "got.txt";
  ASSERT_TRUE(WriteFileAtomic(handler, "#!/bin/sh\nprintf '%s' \"$1\" > '" + got + "'\n"));
  ::chmod(handler.c_str(), 0755);
  SetLinkHandler(handler);
  const nlohmann::json dump = RunMenu(Click(0.6, 0.1, 0.1), "1.0");
  EXPECT_EQ(WaitForLinkHandlers(), 1);
  SetLinkHandler("");
  EXPECT_EQ(ReadTextFile(got).value_or(""), "https://forum.shamble.game/");  // data/config.json
  EXPECT_EQ(dump["scene"]["name"], "MainMenu");
  NoErrors(dump);
}

// The panel's Next lies over Play, its Close over the editor's button: while it is open neither
// the GUI buttons nor the menu's UI take a click; once it is closed the tabs work again.
TEST_F(MenuControlsTest, TheHelpPanelOpensAndNothingUnderItActs) {
  const std::string open = Click(0.6, kHelpX, kHelpY);
  const std::string underIt = Click(0.9, kPlayX, kPlayY) + ", " + Click(1.2, kTab1X, kTabY);
  const std::string close = Click(1.5, 0.92, 0.9);
  const std::string tabAfter = Click(1.8, kTab1X, kTabY);

  nlohmann::json dump = RunMenu(open + ", " + underIt, "1.45");
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(dump["scene"]["name"], "MainMenu") << "Play did not load a level";
  const nlohmann::json* panel = Object(dump, "Panel");
  ASSERT_TRUE(panel);
  EXPECT_EQ((*panel)["activeSelf"], true);
  EXPECT_EQ((*Object(dump, "Page 2"))["activeSelf"], true) << "the click over Play went to Next";
  EXPECT_EQ(Fields(dump, "MainMenu", "MainMenu")["slide"], 2) << "the tab under the panel did nothing";

  dump = RunMenu(open + ", " + underIt + ", " + close + ", " + tabAfter, "2.1");
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(dump["scene"]["name"], "MainMenu") << "the close over the editor's button loaded nothing";
  EXPECT_EQ((*Object(dump, "Panel"))["activeSelf"], false);
  EXPECT_EQ(Fields(dump, "MainMenu", "MainMenu")["slide"], 1) << "the tabs work again";
  NoErrors(dump);
}

// The shop's button shows the house card; a click on Play under it does nothing; watched to the
// end, the card pays 680 into the one money label and the store.
TEST_F(MenuControlsTest, TheShopsAdButtonShowsARewardedAdThatPaysIntoTheMoneyLabel) {
  const std::string events =
      Click(1.0, kAdX, kAdY) + ", " + Click(1.5, kPlayX, kPlayY) + ", " + Key(7.0, "Escape");
  const nlohmann::json dump = RunMenu(events, "7.5");
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(dump["scene"]["name"], "MainMenu");
  EXPECT_TRUE(Logged(dump, "Rewarded ad full screen content opened."));
  EXPECT_TRUE(Logged(dump, "Rewarded ad rewarded the user. Amount: 680."));
  EXPECT_TRUE(Logged(dump, "Rewarded ad full screen content closed."));
  EXPECT_EQ(dump["statics"]["MainMenu.MONEY"], 680);
  EXPECT_EQ(dump["preferences"]["money"], 680);
  EXPECT_EQ(Fields(dump, "Money", "Label")["text"], "680");
  NoErrors(dump);
}

// Back from a finished level, the menu shows an interstitial by itself; it closes on Escape once
// its countdown is over. After a death the menu shows nothing. The level ends while the first
// menu is in (it answered no level end), so the visit after the language screen meets it.
TEST_F(MenuControlsTest, AFinishedLevelBringsAnInterstitialAndADeathDoesNot) {
  for (LevelOutcome how : {LevelOutcome::Finished, LevelOutcome::Died}) {
    const bool finished = how == LevelOutcome::Finished;
    SCOPED_TRACE(finished ? "finished" : "died");
    const nlohmann::json dump =
        RunMenu(Key(5.0, "Escape"), "5.5", [how] { Game().lastLevelOutcome.Record(how, 1); });
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["scene"]["name"], "MainMenu");
    EXPECT_EQ(Logged(dump, "Interstitial ad full screen content opened."), finished);
    EXPECT_EQ(Logged(dump, "Interstitial ad full screen content closed."), finished);
    NoErrors(dump);
  }
}

}  // namespace shamble::test
