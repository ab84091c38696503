#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/store/Files.h"
#include "support/RunnerFixture.h"

namespace shamble {

namespace {

// The real runner on the project's data: `shamble --headless --scene CombatTest --dump`, the
// player standing still in the middle.
class CombatLevelRun : public test::RunnerTest {
 protected:
  nlohmann::json RunCombatLevel(double seconds) {
    return Run({"--scene", "CombatTest", "--seconds", std::to_string(seconds)});
  }
};

int CountNamed(const nlohmann::json& dump, const std::string& prefix) {
  int n = 0;
  for (const auto& o : dump["objects"]) n += o["name"].get<std::string>().rfind(prefix, 0) == 0;
  return n;
}

}  // namespace

TEST_F(CombatLevelRun, EnemiesChaseShootAndHurtThePlayerAndDieToTheMinesAndTheRocket) {
  const nlohmann::json dump = RunCombatLevel(3.0);
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(dump["scene"]["name"], "CombatTest");
  for (const auto& line : dump["log"]) {
    // A second run in one test process finds the sounds of the first one loaded already.
    if (line["text"].get<std::string>().find("is loaded already") != std::string::npos) continue;
    EXPECT_NE(line["level"], "error") << line["text"];
  }
  const nlohmann::json& s = dump["statics"];
  // The rocket and the three mines: blasts that leave corpses, kills and their rewards.
  EXPECT_GE(s["Finish.currentKills"].get<int>(), 3);
  EXPECT_EQ(CountNamed(dump, "BloodDead_"), s["Finish.currentKills"].get<int>());
  EXPECT_GE(s["MainMenu.MONEY"].get<int>(), 30);
  EXPECT_GE(CountNamed(dump, "Explosion"), 1);
  // Riflemen fire and hit; the player has lost health and the regeneration is paused.
  EXPECT_LT(s["Player.curHP"].get<double>(), 140.0);
  EXPECT_EQ(s["Player.HP"], 150.0) << "no blast near the player";
  // The survivors that saw the player have walked a unit or more towards it (it stands at the
  // origin); those behind walls wait where they stood.
  auto scene = ReadTextFile(std::string(SHAMBLE_SOURCE_DIR) + "/data/scenes/CombatTest.json");
  ASSERT_TRUE(scene);
  const nlohmann::json level = nlohmann::json::parse(*scene, nullptr, false);
  int closer = 0;
  for (const auto& o : dump["objects"]) {
    const std::string name = o["name"];
    if (name.rfind("Zombie ", 0) != 0 && name.rfind("Rifleman ", 0) != 0) continue;
    for (const auto& start : level["objects"]) {
      if (start["name"] != name) continue;
      const double from = std::hypot(start["position"][0].get<double>(), start["position"][1].get<double>());
      const double now = std::hypot(o["position"][0].get<double>(), o["position"][1].get<double>());
      closer += now < from - 1.0;
    }
  }
  EXPECT_GE(closer, 2);
}

}  // namespace shamble
