#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/RunnerFixture.h"

namespace shamble {

namespace {

// The real runner on the project's data: `shamble --headless --scene TestLevel --input walk.json --dump`.
class TestLevelRun : public test::RunnerTest {
 protected:
  nlohmann::json Run(const std::string& events, double seconds) {
    return RunnerTest::Run({"--scene", "TestLevel", "--input", Script(events, "walk.json"), "--seconds",
                            std::to_string(seconds)});
  }
};

// Up the middle for a second (through "Bonus_HP 1" at y 1.5 and "Bonus_Money 1" at 2.2), then right for
// half a second (past "Bonus_Money 2" at (1, 3)).
constexpr const char* kWalk = R"([
  {"t": 0, "set": "Player.curHP", "value": 100},
  {"t": 0, "key": "W", "down": true}, {"t": 1.0, "key": "W", "down": false},
  {"t": 1.0, "key": "D", "down": true}, {"t": 1.5, "key": "D", "down": false})";

}  // namespace

TEST_F(TestLevelRun, AScriptedWalkMovesThePlayerAndCollectsWhatLiesOnItsWay) {
  nlohmann::json dump = Run(std::string(kWalk) + "]", 2.0);
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(dump["scene"]["name"], "TestLevel");
  for (const auto& line : dump["log"]) EXPECT_NE(line["level"], "error") << line["text"];

  const nlohmann::json* player = Object(dump, "Player");
  ASSERT_TRUE(player);
  EXPECT_EQ((*player)["tag"], "Player");
  EXPECT_EQ((*player)["layer"], 10);
  // About 2.5 units a second once under way: a second up, then half a second right, coasting.
  const double x = (*player)["position"][0].get<double>();
  const double y = (*player)["position"][1].get<double>();
  EXPECT_GT(y, 2.0);
  EXPECT_LT(y, 3.0);
  EXPECT_GT(x, 0.8);
  EXPECT_LT(x, 1.6);
  const nlohmann::json& s = dump["statics"];
  EXPECT_NEAR(s["Player.Player_Pos"][0].get<double>(), x, 0.1);
  EXPECT_EQ(s["Player.Move_Angle"], -90.0);

  // 100 + 20 from the pick-up + 1 a second of regeneration for two seconds.
  EXPECT_NEAR(s["Player.curHP"].get<double>(), 122.0, 0.05);
  EXPECT_EQ(s["MainMenu.MONEY"], 40);
  EXPECT_FALSE(Object(dump, "Bonus_HP 1"));
  EXPECT_FALSE(Object(dump, "Bonus_Money 1"));
  EXPECT_FALSE(Object(dump, "Bonus_Money 2"));
  EXPECT_TRUE(Object(dump, "Bonus_HP 2"));
  EXPECT_FALSE(dump["preferences"].contains("money")) << "money is stored only when the run ends";
  // The level's gun (0 at program start) is carried, full.
  EXPECT_EQ(s["PlayerShooting.curMagazine"], 12);
  const nlohmann::json* pistol = Object(dump, "Pistol");
  ASSERT_TRUE(pistol);
  EXPECT_TRUE((*pistol)["active"].get<bool>());
  EXPECT_FALSE((*Object(dump, "AK"))["active"].get<bool>());
}

// A run that starts in a level meets the language screen on its way back to the main menu: the
// menu loads (and reads the store), and in its first frame sends the player on to "Languages".
TEST_F(TestLevelRun, DyingAfterTheWalkStoresTheMoneyAndReturnsToSceneZero) {
  nlohmann::json dump = Run(std::string(kWalk) + R"(, {"t": 1.8, "set": "Player.curHP", "value": -1}])", 2.0);
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(dump["scene"]["name"], "Languages");
  EXPECT_EQ(dump["statics"]["LastLevel.outcome"], "Died");
  EXPECT_EQ(dump["preferences"]["money"], 40);
  EXPECT_EQ(dump["statics"]["MainMenu.MONEY"], 40);
  EXPECT_GT(dump["statics"]["Player.Player_Pos"][1].get<double>(), 2.0);
  EXPECT_FALSE(Object(dump, "Player")) << "the level is gone";
}

TEST_F(TestLevelRun, EscapeLeavesWithoutStoringAnything) {
  nlohmann::json dump = Run(std::string(kWalk) + R"(, {"t": 1.8, "key": "Escape", "down": true}])", 2.0);
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(dump["scene"]["name"], "Languages");
  EXPECT_EQ(dump["statics"]["LastLevel.outcome"], "Escaped");
  EXPECT_EQ(dump["statics"]["LastLevel.moneyGained"], 40) << "earned, and lost with the escape";
  EXPECT_FALSE(dump["preferences"].contains("money"));
  // Scene 0 reads the money back from the store, as the main menu does: the run's 40 are lost.
  EXPECT_EQ(dump["statics"]["MainMenu.MONEY"], 0);
}

}  // namespace shamble
