/*
 * Ties the survival mode's score and pay to fixed numbers and to the enemy templates on disk.
 * RunScore and RunBonus are checked as plain functions of their arguments, including negative and
 * huge ones. One test then adds the bonus to the rewards of planned waves, going from PlanWave
 * through each spawn's kind to RecipeFor, and bounds the sum. The last compares the recipes with
 * the JSON under data/templates, so a value changed in just one of the two places fails.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/store/Files.h"
#include "platform/store/JsonText.h"
#include "survival/RunScore.h"
#include "survival/WavePlan.h"

namespace shamble::survival {
namespace {

constexpr std::int64_t kBig = std::numeric_limits<std::int64_t>::max();

// A kill is worth 10, a wave 100 and a whole second 1: 150 kills, 12 waves and 600.5 s give 1500 +
// 1200 + 600 = 3300. Negative inputs count as zero, and so do NaN and infinite times, which leaves
// 3 kills at 30.
TEST(SurvivalPayTest, TheScoreCountsKillsWavesAndWholeSeconds) {
  struct Row {
    std::int64_t kills;
    std::int64_t waves;
    double seconds;
    std::int64_t score;
  };
  const Row rows[] = {
      {0, 0, 0.0, 0},           {1, 0, 0.0, 10},
      {0, 1, 0.0, 100},         {0, 0, 59.99, 59},
      {150, 12, 600.5, 3300},   {-5, -1, -30.0, 0},
      {3, 0, std::nan(""), 30}, {3, 0, std::numeric_limits<double>::infinity(), 30},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(RunScore(row.kills, row.waves, row.seconds), row.score)
        << row.kills << " kills, " << row.waves << " waves, " << row.seconds << " s";
  }
  // Absurd inputs saturate instead of wrapping into a negative score.
  EXPECT_GT(RunScore(kBig, kBig, 1e300), RunScore(1000000, 1000, 1e6));
  EXPECT_GT(RunScore(kBig, kBig, 1e300), 0);
}

// On Normal these values fit 3 * n * (n + 1), where wave n adds 6n: 12 waves give 3 * 12 * 13 =
// 468. Easy pays three quarters of that, 351, and Hard half as much again, 702.
TEST(SurvivalPayTest, TheBonusGrowsWithEachWaveAndTheDifficulty) {
  EXPECT_EQ(RunBonus(0, RunDifficulty::Normal), 0);
  EXPECT_EQ(RunBonus(1, RunDifficulty::Normal), 6);
  EXPECT_EQ(RunBonus(12, RunDifficulty::Normal), 468);
  EXPECT_EQ(RunBonus(12, RunDifficulty::Easy), 351);
  EXPECT_EQ(RunBonus(12, RunDifficulty::Hard), 702);
  EXPECT_EQ(RunBonus(40, RunDifficulty::Normal), 4920);
  // By that rule wave 41 would add 246, but it adds 240, the same as wave 40: the step has stopped
  // growing while the total still rises.
  EXPECT_EQ(RunBonus(41, RunDifficulty::Normal) - RunBonus(40, RunDifficulty::Normal), 240);
  EXPECT_EQ(RunBonus(-3, RunDifficulty::Hard), 0);
  std::int64_t before = 0;
  for (std::int64_t waves = 1; waves < 100; ++waves) {
    const std::int64_t bonus = RunBonus(waves, RunDifficulty::Normal);
    EXPECT_GT(bonus, before) << waves;
    before = bonus;
  }
  EXPECT_GT(RunBonus(kBig, RunDifficulty::Hard), RunBonus(1000000, RunDifficulty::Hard));
  for (const char* name : {"Easy", "Normal", "Hard"}) {
    ASSERT_TRUE(DifficultyNamed(name)) << name;
    EXPECT_STREQ(DifficultyName(*DifficultyNamed(name)), name);
  }
  EXPECT_FALSE(DifficultyNamed("normal"));
}

// A good ten minutes on Normal: twelve waves cleared, every enemy they sent killed. It must pay
// at least what level 6 pays (2640), and the Launcher must come within about 15 hours of such
// runs after the campaign's 5555.
TEST(SurvivalPayTest, AGoodTenMinuteRunPaysAtLeastTheLastLevelAndTheLauncherIsWithinReach) {
  ArenaPlan arena{"Yard", {{"a", {0, 0}}, {"b", {1, 1}}}, {{"s", {0, 0}}}, ArenaCharacter::OpenYard};
  for (ArenaCharacter character :
       {ArenaCharacter::OpenYard, ArenaCharacter::Corridors, ArenaCharacter::Dark}) {
    arena.character = character;
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
      std::int64_t kills = 0;
      // The bonus is 468 of the 2640, so the enemies' rewards must bring at least 2172.
      std::int64_t pay = RunBonus(12, RunDifficulty::Normal);
      for (int wave = 1; wave <= 12; ++wave) {
        for (const Spawn& spawn : PlanWave(arena, wave, seed).spawns) {
          pay += RecipeFor(spawn.kind).reward;
          ++kills;
        }
      }
      EXPECT_GE(kills, 135);
      EXPECT_LE(kills, 160);
      EXPECT_GE(pay, 2640) << "seed " << seed;
      // A run is taken as ten minutes, hence six an hour. At a pay of 2640 the missing 84445 takes
      // about 32 runs, or 5.3 hours.
      const double hours = static_cast<double>(90000 - 5555) / static_cast<double>(pay) / 6.0;
      EXPECT_LE(hours, 15.0) << "seed " << seed;
    }
  }
}

// The enemy's numbers as its template has them.
nlohmann::json EnemyOf(const std::string& name) {
  // The path starts from the source tree, so it does not depend on the directory the tests run in.
  // A file that cannot be read becomes empty text, which is not valid JSON.
  const std::string path = JoinPath(SHAMBLE_SOURCE_DIR, "data/templates/" + name + ".json");
  std::string error;
  const nlohmann::json root = ParseJsonText(ReadTextFile(path).value_or(""), error);
  EXPECT_TRUE(error.empty()) << path << ": " << error;
  for (const nlohmann::json& component : root.value("components", nlohmann::json::array())) {
    if (component.value("type", "") == "Enemy") return component;
  }
  // Reached when no component has the type Enemy. The empty object lets the callers' value() calls
  // fall back to their defaults, where a non-object would make them throw.
  ADD_FAILURE() << path << " has no Enemy";
  return nlohmann::json::object();
}

TEST(SurvivalPayTest, TheKindsPayWhatTheirEnemiesCarry) {
  const nlohmann::json zombie = EnemyOf("Zombie");
  const nlohmann::json rifleman = EnemyOf("Rifleman");
  // A fallback of -1 keeps a template without a reward from matching a kind that pays 0.
  EXPECT_EQ(RecipeFor(SpawnKind::Zombie).reward, zombie.value("reward", -1));
  EXPECT_EQ(RecipeFor(SpawnKind::Rifleman).reward, rifleman.value("reward", -1));
  // The brute is the zombie four times as tough at 0.6 of its speed.
  const EnemyRecipe brute = RecipeFor(SpawnKind::Brute);
  // The recipe stores the products, not the factors, so retuning the zombie means retuning the
  // brute too. SurvivalWaveTest expects 240 and 2.1, which fits a zombie of 60 HP and speed 3.5.
  EXPECT_DOUBLE_EQ(brute.overrides.at("Enemy.HP").get<double>(), 4.0 * zombie.value("HP", 0.0));
  EXPECT_NEAR(brute.overrides.at("Enemy.Speed").get<double>(), 0.6 * zombie.value("Speed", 0.0), 1e-9);
}

}  // namespace
}  // namespace shamble::survival
