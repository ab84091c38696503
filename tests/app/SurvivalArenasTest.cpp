#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/RunnerFixture.h"

namespace shamble {

namespace {

using SurvivalArenas = test::RunnerTest;

// Names of the dump's objects with this tag.
std::vector<std::string> Tagged(const nlohmann::json& dump, const std::string& tag) {
  std::vector<std::string> names;
  for (const auto& o : dump["objects"]) {
    if (o["tag"] == tag) names.push_back(o["name"].get<std::string>());
  }
  return names;
}

}  // namespace

// The waves find their places by tag and number: "SpawnPoint 1".."SpawnPoint N", "SupplySpot 1"..,
// "LampPost 1".. (docs/survival-arenas.md). An arena carries no exit: the exit unlocks the level
// after its scene's index, and an arena's index is past the sixth level's.
TEST_F(SurvivalArenas, EachStartsCleanWithItsNumberedSpotsAndNoExit) {
  const struct {
    const char* scene;
    size_t spawnPoints, supplySpots, lampPosts;
  } cases[] = {{"Yard", 8, 6, 0}, {"Core", 8, 6, 0}, {"Lamps", 6, 6, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    // Ten seconds of standing and walking: the player is not hurt, nothing comes, nothing ends.
    const nlohmann::json dump =
        Run({"--scene", c.scene, "--frames", "600", "--input",
             Script(R"([{"t": 1, "key": "W", "down": true}, {"t": 4, "key": "W", "down": false},
                        {"t": 4, "key": "D", "down": true}, {"t": 8, "key": "D", "down": false}])")});
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["scene"]["name"], c.scene);
    EXPECT_GT(dump["scene"]["index"].get<int>(), 6);
    for (const auto& line : dump["log"]) EXPECT_EQ(line["level"], "info") << line["text"];
    const std::map<std::string, size_t> wanted = {
        {"SpawnPoint", c.spawnPoints}, {"SupplySpot", c.supplySpots}, {"LampPost", c.lampPosts}};
    for (const auto& [tag, count] : wanted) {
      const std::vector<std::string> names = Tagged(dump, tag);
      ASSERT_EQ(names.size(), count) << tag;
      for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], tag + " " + std::to_string(i + 1));
    }
    EXPECT_EQ(Tagged(dump, "Player").size(), 1u);
    for (const auto& o : dump["objects"]) {
      for (const auto& component : o["components"]) EXPECT_NE(component["type"], "Finish") << o["name"];
    }
  }
}

}  // namespace shamble
