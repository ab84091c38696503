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

// The level editor played headless from its own scene for `seconds`, with `events` as the input
// and `sets` before the start; the state dump at the end, or null when the run failed.
nlohmann::json RunEditor(const TempFolder& home, const std::string& events, const std::string& seconds,
                         const std::vector<std::string>& sets = {}) {
  WriteFileAtomic(home / "input.json", R"({"version": 1, "events": [)" + events + "]}");
  std::vector<std::string> args = {"--headless",
                                   "--data",
                                   std::string(SHAMBLE_SOURCE_DIR) + "/data",
                                   "--home",
                                   home.path,
                                   "--input",
                                   home / "input.json",
                                   "--size",
                                   "1280x720",
                                   "--scene",
                                   "LevelEditor",
                                   "--seconds",
                                   seconds,
                                   "--dump",
                                   home / "dump.json"};
  for (const std::string& set : sets) {
    args.push_back("--set");
    args.push_back(set);
  }
  std::string error;
  auto cl = ParseCommandLine(args, error);
  EXPECT_TRUE(cl) << error;
  if (!cl || RunGame(*cl) != 0) return nullptr;
  return nlohmann::json::parse(ReadTextFile(home / "dump.json").value_or(""), nullptr, false);
}

const nlohmann::json* Object(const nlohmann::json& dump, const std::string& name, const std::string& parent) {
  for (const nlohmann::json& object : dump["objects"]) {
    if (object["name"] == name && object["parent"] == parent) return &object;
  }
  return nullptr;
}

}  // namespace

// The editor's HUD follows the control mode as a level's does: keys and mouse show no touch
// plates, and M brings them back (and takes them away again).
TEST(EditorRun, TheEditorsHudFollowsTheControlModeAndMSwitchesIt) {
  const struct {
    const char* mode;
    int presses;  // of M
    bool plates;
  } cases[] = {
      {"Mouse", 0, false}, {"Touch", 0, true}, {"Mouse", 1, true}, {"Touch", 1, false}, {"Mouse", 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + ", M pressed " + std::to_string(c.presses) + " times");
    Log::Clear();
    TempFolder home;
    std::string events = R"({"t": 0, "text": ""})";
    for (int i = 0; i < c.presses; ++i) {
      const std::string down = std::to_string(0.3 + 0.2 * i);
      const std::string up = std::to_string(0.35 + 0.2 * i);
      events += R"(, {"t": )" + down + R"(, "key": "M", "down": true}, {"t": )" + up +
                R"(, "key": "M", "down": false})";
    }
    const nlohmann::json dump = RunEditor(
        home, events, "1", {std::string("MainMenu.ControlMode=") + c.mode, "MainMenu.joystickSize=0.3"});
    ASSERT_TRUE(dump.is_object());
    const nlohmann::json* joystick = Object(dump, "Joystick", "HUD");
    ASSERT_TRUE(joystick);
    EXPECT_EQ((*joystick)["active"], c.plates);
  }
}

}  // namespace shamble
