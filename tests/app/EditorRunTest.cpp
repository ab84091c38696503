#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/RunnerFixture.h"

namespace shamble {

namespace {

// The level editor played headless from its own scene for `seconds` at 1280x720, with `events`
// as the input and `sets` before the start; the state dump at the end.
class EditorRun : public test::RunnerTest {
 protected:
  nlohmann::json RunEditor(const std::string& events, const std::string& seconds,
                           const std::vector<std::string>& sets = {}) {
    std::vector<std::string> args = {
        "--input", Script("[" + events + "]"), "--size", "1280x720", "--scene", "LevelEditor", "--seconds",
        seconds};
    for (const std::string& set : sets) args.insert(args.end(), {"--set", set});
    return Run(args);
  }
};

const nlohmann::json* ChildOf(const nlohmann::json& dump, const std::string& name,
                              const std::string& parent) {
  for (const nlohmann::json& object : dump["objects"]) {
    if (object["name"] == name && object["parent"] == parent) return &object;
  }
  return nullptr;
}

}  // namespace

// The editor's HUD follows the control mode as a level's does: keys and mouse show no touch
// plates, and M brings them back (and takes them away again).
TEST_F(EditorRun, TheEditorsHudFollowsTheControlModeAndMSwitchesIt) {
  const struct {
    const char* mode;
    int presses;  // of M
    bool plates;
  } cases[] = {
      {"Mouse", 0, false}, {"Touch", 0, true}, {"Mouse", 1, true}, {"Touch", 1, false}, {"Mouse", 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + ", M pressed " + std::to_string(c.presses) + " times");
    std::string events = R"({"t": 0, "text": ""})";
    for (int i = 0; i < c.presses; ++i) {
      const std::string down = std::to_string(0.3 + 0.2 * i);
      const std::string up = std::to_string(0.35 + 0.2 * i);
      events += R"(, {"t": )" + down + R"(, "key": "M", "down": true}, {"t": )" + up +
                R"(, "key": "M", "down": false})";
    }
    const nlohmann::json dump =
        RunEditor(events, "1", {std::string("MainMenu.ControlMode=") + c.mode, "MainMenu.joystickSize=0.3"});
    ASSERT_TRUE(dump.is_object());
    const nlohmann::json* joystick = ChildOf(dump, "Joystick", "HUD");
    ASSERT_TRUE(joystick);
    EXPECT_EQ((*joystick)["active"], c.plates);
  }
}

// The pad's way of placing: X four times picks the crate (a zombie would fall to the gun, which A
// fires as well), Y takes one, A places it ahead of the player.
std::string PlaceACrate() {
  std::string events;
  const auto press = [&events](double t, const char* button) {
    events += R"({"t": )" + std::to_string(t) + R"(, "padButton": ")" + button +
              R"(", "down": true}, {"t": )" + std::to_string(t + 0.05) + R"(, "padButton": ")" + button +
              R"(", "down": false}, )";
  };
  for (int i = 0; i < 4; ++i) press(0.1 + 0.1 * i, "x");
  press(0.5, "y");
  press(0.6, "a");
  return events;
}

// A fall in the editor (a placed zombie's work) keeps the editor and what was placed: the player
// stands up again with full health at its start, and the screen says so.
TEST_F(EditorRun, AFallInTheEditorKeepsTheEditorAndTheLayout) {
  const std::string events = PlaceACrate() + R"({"t": 0.8, "set": "Player.curHP", "value": -10})";
  const nlohmann::json dump =
      RunEditor(events, "1.2", {"MainMenu.ControlMode=Touch", "MainMenu.joystickSize=0.3"});
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(dump["scene"]["name"], "LevelEditor");
  EXPECT_EQ(dump["statics"]["LastLevel.outcome"], "None");
  EXPECT_GT(dump["statics"]["Player.curHP"].get<double>(), 149.0);
  int crates = 0;
  for (const nlohmann::json& object : dump["objects"]) crates += object["name"] == "EditorCrate";
  EXPECT_EQ(crates, 1) << "the placed crate stays";
  bool told = false;
  for (const nlohmann::json& entry : dump["log"]) {
    told = told || entry["text"] == "Level editor: the player fell and stands up again; the layout stays";
  }
  EXPECT_TRUE(told);
}

// Leaving the editor with a placed item never saved keeps it beside the save file, and the
// save file is never written by it.
TEST_F(EditorRun, EscapeWithAnUnsavedLayoutKeepsARecoveryCopy) {
  const std::string events =
      PlaceACrate() +
      R"({"t": 0.8, "key": "Escape", "down": true}, {"t": 0.85, "key": "Escape", "down": false})";
  const nlohmann::json dump =
      RunEditor(events, "1.2", {"MainMenu.ControlMode=Touch", "MainMenu.joystickSize=0.3"});
  ASSERT_TRUE(dump.is_object());
  EXPECT_NE(dump["scene"]["name"], "LevelEditor");
  EXPECT_FALSE(FileExists(home / "savegame.json"));
  const std::optional<std::string> kept = ReadTextFile(home / "savegame.recovery.json");
  ASSERT_TRUE(kept);
  EXPECT_NE(kept->find("\"placedItems\":[{\"prefabID\":4,"), std::string::npos) << *kept;
}

}  // namespace shamble
