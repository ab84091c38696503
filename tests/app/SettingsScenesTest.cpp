/*
 * Starts scenes of the real project headless for three frames and checks what the JSON dump says
 * of them. Run writes the preferences file before it starts the game, so the stored entries are
 * there when the scene first reads them. Errors and Component then search the finished dump. One
 * test starts every listed scene from an empty store and looks at the keys it writes, the other
 * stores choices and looks for their effect in a level.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/store/Files.h"
#include "support/RunnerFixture.h"

namespace shamble {

namespace {

// The project's scenes with the settings: run headless on the real data from a fresh install.
class SettingsScenes : public test::RunnerTest {
 protected:
  // Callers give only the entries object; the version wrapper is added here. The base Run is
  // called by its qualified name because this one hides it.
  nlohmann::json Run(const std::string& scene, const std::string& preferences = "{}") {
    WriteFileAtomic(home / "preferences.json", R"({"version": 1, "entries": )" + preferences + "}");
    return RunnerTest::Run({"--scene", scene, "--frames", "3"});
  }
  // Whatever is not "info" counts, so a mere warning fails a scene too.
  static std::vector<std::string> Errors(const nlohmann::json& dump) {
    std::vector<std::string> errors;
    for (const auto& line : dump["log"]) {
      if (line["level"] != "info") errors.push_back(line["text"].get<std::string>());
    }
    return errors;
  }
  // The first match in dump order, or null. The pointer leads into the dump, which must outlive
  // it.
  static const nlohmann::json* Component(const nlohmann::json& dump, const std::string& type) {
    for (const auto& o : dump["objects"]) {
      for (const auto& c : o["components"]) {
        if (c["type"] == type) return &c;
      }
    }
    return nullptr;
  }
};

}  // namespace

TEST_F(SettingsScenes, EachScreenAndLevelStartsCleanAndWritesTheFirstRunKeysOfItsKind) {
  const struct {
    const char* scene;
    bool writesHalf;  // the graphics screen writes the resolution's key too, a level never
  } cases[] = {{"Settings", true},
               {"Customise", false},
               {"Tutorial", false},
               {"CombatTest", false},
               {"TestLevel", false}};
  for (const auto& c : cases) {
    nlohmann::json dump = Run(c.scene);
    ASSERT_TRUE(dump.is_object()) << c.scene;
    EXPECT_EQ(dump["scene"]["name"], c.scene);
    EXPECT_EQ(Errors(dump), std::vector<std::string>{}) << c.scene;
    const nlohmann::json& prefs = dump["preferences"];
    const bool graphics = std::string(c.scene) != "Customise";  // every scene with a volume
    EXPECT_EQ(prefs.contains("FirstRun"), graphics) << c.scene;
    EXPECT_EQ(prefs.contains("BloomEnabled"), graphics) << c.scene;
    EXPECT_EQ(prefs.contains("RenderResolutionHalf"), c.writesHalf) << c.scene;
    EXPECT_EQ(Component(dump, "PostProcessVolume") != nullptr, graphics) << c.scene;
  }
}

TEST_F(SettingsScenes, ALevelShowsTheStoredChoicesAndTheFlashColour) {
  nlohmann::json dump = Run("TestLevel", R"({"FirstRun": {"int": 1}, "BloomEnabled": {"int": 0},
                                            "RenderResolutionHalf": {"int": 1},
                                            "SelectedParticleColor": {"string": "#00C8FFCC"}})");
  ASSERT_TRUE(dump.is_object());
  const nlohmann::json* volume = Component(dump, "PostProcessVolume");
  ASSERT_TRUE(volume);
  const nlohmann::json& profile = (*volume)["fields"]["profile"];
  // Bloom is off through its stored 0; no key is stored for the vignette, which stays on.
  EXPECT_EQ(profile["bloom"]["active"], false);
  EXPECT_EQ(profile["vignette"]["active"], true);
  EXPECT_EQ(dump["statics"]["RenderResolutionManager.isHalfResolution"], true);
  // The line may stand anywhere in the log. Its alpha comes from the last byte of the colour: CC
  // is 204, and 204 / 255 = 0.8.
  bool applied = false;
  for (const auto& line : dump["log"]) {
    applied = applied || line["text"] == "Applied particle color: #00C8FFCC (Alpha: 0.8)";
  }
  EXPECT_TRUE(applied);
}

}  // namespace shamble
