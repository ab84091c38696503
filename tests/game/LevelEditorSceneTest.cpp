#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/Files.h"
#include "support/RunnerFixture.h"

namespace shamble {

namespace {

// The real editor scene through the real runner: `shamble --headless --scene LevelEditor`.
class LevelEditorScene : public test::RunnerTest {
 protected:
  nlohmann::json Run(const std::string& events, double seconds) {
    return RunnerTest::Run(
        {"--scene", "LevelEditor", "--input", Script(events), "--seconds", std::to_string(seconds)});
  }
  static int Count(const nlohmann::json& dump, const std::string& name) {
    int n = 0;
    for (const auto& o : dump["objects"]) n += o["name"] == name;
    return n;
  }
};

// The zombie button is the first of five 72-pixel buttons centred along the top, 92 pixels down:
// its centre on the headless 1920 x 1080 screen is at (804, 952).
constexpr const char* kPlaceSaveLoad = R"([
  {"t": 0.1, "mouse": [0.41875, 0.8815]},
  {"t": 0.1, "button": "left", "down": true}, {"t": 0.15, "button": "left", "down": false},
  {"t": 0.3, "mouse": [0.7, 0.4]},
  {"t": 0.3, "button": "left", "down": true}, {"t": 0.35, "button": "left", "down": false},
  {"t": 0.5, "key": "Left Bracket", "down": true}, {"t": 0.55, "key": "Left Bracket", "down": false},
  {"t": 0.7, "key": "Right Bracket", "down": true}, {"t": 0.75, "key": "Right Bracket", "down": false}])";

}  // namespace

TEST_F(LevelEditorScene, APaletteClickAndAPressPlaceAZombieThatIsSavedAndLoadedBack) {
  nlohmann::json dump = Run(kPlaceSaveLoad, 1.0);
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(dump["scene"]["name"], "LevelEditor");
  for (const auto& line : dump["log"]) EXPECT_NE(line["level"], "error") << line["text"];
  EXPECT_EQ(Count(dump, "EditorZombie"), 2);  // placed, then one more by the load
  EXPECT_EQ(Count(dump, "EditorZombiePreview"), 0);

  const std::optional<std::string> saved = ReadTextFile(home / "savegame.json");
  ASSERT_TRUE(saved);
  const nlohmann::json file = nlohmann::json::parse(*saved, nullptr, false);
  ASSERT_TRUE(file.is_object()) << *saved;
  ASSERT_EQ(file["placedItems"].size(), 1u) << *saved;
  EXPECT_EQ(file["placedItems"][0]["prefabID"], 0);
  EXPECT_EQ(saved->find(' '), std::string::npos);
}

// The legend under the palette speaks to the player's way of playing: the keys and the mouse
// buttons with keys and mouse, taps and the pad's buttons otherwise; M switches it at once.
TEST_F(LevelEditorScene, TheLegendShowsTheLineOfTheControlMode) {
  const auto shown = [](const nlohmann::json& dump, const std::string& name) {
    for (const auto& o : dump["objects"]) {
      if (o["name"] != name) continue;
      for (const auto& c : o["components"]) {
        if (c["type"] == "Label") return c["enabled"] == true;
      }
    }
    ADD_FAILURE() << "no label " << name;
    return false;
  };
  const struct {
    const char* mode;
    const char* events;
    bool keys;
  } cases[] = {
      {"Mouse", "[]", true},
      {"Touch", "[]", false},
      {"Mouse", R"([{"t": 0.2, "key": "M", "down": true}, {"t": 0.25, "key": "M", "down": false}])", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + c.events);
    const nlohmann::json dump =
        RunnerTest::Run({"--scene", "LevelEditor", "--set", std::string("MainMenu.ControlMode=") + c.mode,
                         "--input", Script(c.events), "--seconds", "0.5"});
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(shown(dump, "Legend"), c.keys);
    EXPECT_EQ(shown(dump, "Legend Touch"), !c.keys);
  }
}

// Scene 0, the main menu, sends a run that began elsewhere on to the language screen, once.
TEST_F(LevelEditorScene, EscapeGoesBackToSceneZero) {
  nlohmann::json dump = Run(R"([{"t": 0.1, "key": "Escape", "down": true}])", 0.5);
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(dump["scene"]["name"], "Languages");
  EXPECT_EQ(dump["statics"]["SceneController.hasVisitedLanguages"], true);
}

}  // namespace shamble
