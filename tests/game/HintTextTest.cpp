#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "hud/HintText.h"
#include "hud/HudLayout.h"
#include "platform/core/Log.h"
#include "platform/locale/Localization.h"
#include "platform/render/TextMesh.h"
#include "state/GameState.h"
#include "state/MainMenuState.h"
#include "support/Need.h"

namespace shamble::test {

namespace {

// The project's own string tables, so the tutorial's entries are checked as the players read them.
class HintTextTest : public GameTest {
 protected:
  HintTextTest() { Localization::Load(std::string(SHAMBLE_SOURCE_DIR) + "/data/locale"); }
  ~HintTextTest() override { Localization::Reset(); }

  // A hint as the tutorial places it, made when the level starts in the current mode.
  TextMesh& MakeHint(const std::string& key, bool forPad = true) {
    GameObject& object = Make("Hint " + key, [&](GameObject& root) {
      root.Add<TextMesh>().text = "the level's own text";
      HintText& hint = root.Add<HintText>();
      hint.touch = {"Hints", key + "_touch"};
      hint.mouse = {"Hints", key + "_mouse"};
      if (forPad) hint.gamepad = {"Hints", key + "_gamepad"};
    });
    Frames(1);
    return Need<TextMesh>(object);
  }
};

}  // namespace

TEST_F(HintTextTest, EachWayOfPlayingReadsItsOwnHintChosenWhenTheLevelStarts) {
  const struct {
    ControlMode controlMode;
    int pads;
    const char* key;
    bool forPad;
    const char* says;
  } cases[] = {
      {ControlMode::Touch, 0, "move", true, "joystick"},
      {ControlMode::Mouse, 0, "move", true, "W A S D"},
      {ControlMode::Touch, 1, "move", true, "left stick"},
      {ControlMode::Mouse, 1, "move", true, "W A S D"},  // keys and mouse, whatever is plugged in
      {ControlMode::Touch, 0, "aim", false, "nearest"},
      {ControlMode::Mouse, 0, "aim", false, "mouse cursor"},
      {ControlMode::Touch, 1, "aim", false, "nearest"},  // the pad aims as touch does: no entry of its own
      {ControlMode::Mouse, 0, "shoot", true, "left mouse button"},
      {ControlMode::Touch, 1, "reload", true, "Press X"},
      {ControlMode::Touch, 0, "turret", true, "Tap TURRET"},
      {ControlMode::Mouse, 0, "mine", true, "Press Q"},
  };
  for (const auto& c : cases) {
    Game().mainMenu.ControlMode = c.controlMode;
    Input::State().SetGamepadCount(c.pads);
    const std::string text = MakeHint(c.key, c.forPad).text;
    EXPECT_NE(text.find(c.says), std::string::npos)
        << c.key << " in " << ControlModeName(c.controlMode) << " with " << c.pads << " pads: " << text;
  }
  EXPECT_FALSE(Log::Contains(LogLevel::Warning, "Localization"));
}

// M in the level switches the HUD, and the tutorial's hints with it: a desktop player who
// switched to keys and mouse is never told to tap a plate that is no longer there.
TEST_F(HintTextTest, TheHintFollowsASwitchOfTheModeAndTheLanguage) {
  Game().mainMenu.ControlMode = ControlMode::Mouse;
  TextMesh& hint = MakeHint("reload");
  EXPECT_EQ(hint.text, "Press R to reload");
  Game().mainMenu.ControlMode = ControlMode::Touch;
  Frames(1);
  EXPECT_NE(hint.text.find("Tap RELOAD"), std::string::npos) << hint.text;
  Input::State().SetGamepadCount(1);  // a pad plugged in: its own words
  Frames(1);
  EXPECT_NE(hint.text.find("Press X"), std::string::npos) << hint.text;
  Input::State().SetGamepadCount(0);
  Game().mainMenu.ControlMode = ControlMode::Mouse;
  Frames(1);
  EXPECT_EQ(hint.text, "Press R to reload");
  Localization::SelectLocale("de");
  EXPECT_EQ(hint.text, "Drücke R zum Nachladen");
}

TEST_F(HintTextTest, WithoutEntriesTheLevelsOwnTextStays) {
  GameObject& object = Make("Hint", [](GameObject& root) {
    root.Add<TextMesh>().text = "the level's own text";
    root.Add<HintText>();
  });
  Frames(1);
  EXPECT_EQ(Need<TextMesh>(object).text, "the level's own text");
}

}  // namespace shamble::test
