/*
 * Checks the wave planner: BaseCounts and BaseSpeedFactor give the fixed curve for a wave number,
 * and PlanWave turns an arena, a wave and a seed into timed spawns and a supply drop. Helpers
 * build small arenas, count a plan by kind or item and compare two plans field by field. Many
 * checks are bounds held over a range of seeds, since a seed moves enemies between kinds and
 * points while the totals and caps must stay put. RecipeFor then links a spawn's kind to a
 * template and the values changed on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "survival/WavePlan.h"

namespace shamble::survival {
namespace {

// Spawns refer to a point by its index, so positions do not matter to these checks: the supply
// spots all lie at the origin. Zero points or spots is allowed and leaves the list empty.
ArenaPlan Arena(ArenaCharacter character, int points = 4, int spots = 3) {
  ArenaPlan arena{"Yard", {}, {}, character};
  for (int i = 0; i < points; ++i) {
    arena.spawnPoints.push_back({"Spawn " + std::to_string(i), {static_cast<float>(i) * 5.0f, 10.0f}});
  }
  for (int i = 0; i < spots; ++i) arena.supplySpots.push_back({"Supply " + std::to_string(i), {0.0f, 0.0f}});
  return arena;
}

WaveCounts Counted(const WavePlan& plan) {
  WaveCounts counts;
  // The conditional picks one of the three counters and the ++ applies to the one picked. A kind
  // that is neither zombie nor rifleman counts as a brute.
  for (const Spawn& spawn : plan.spawns) {
    (spawn.kind == SpawnKind::Zombie     ? counts.zombies
     : spawn.kind == SpawnKind::Rifleman ? counts.riflemen
                                         : counts.brutes)++;
  }
  return counts;
}

int ItemCount(const WavePlan& plan, const std::string& name) {
  int count = 0;
  // Counts are added up over items of the same name, so one item of 2 and two items of 1 give the
  // same result.
  for (const SupplyItem& item : plan.supply.items) count += item.templateName == name ? item.count : 0;
  return count;
}

// Floats are compared exactly, as a repeated plan must match and not just come close. Order counts
// too: the same spawns in another sequence are a different plan. The sizes are compared first, so
// the loops can index both plans with one counter.
bool SamePlan(const WavePlan& a, const WavePlan& b) {
  if (a.wave != b.wave || a.calmSeconds != b.calmSeconds || a.spawns.size() != b.spawns.size() ||
      a.supply.spot != b.supply.spot || a.supply.items.size() != b.supply.items.size())
    return false;
  for (std::size_t i = 0; i < a.spawns.size(); ++i) {
    const Spawn& x = a.spawns[i];
    const Spawn& y = b.spawns[i];
    if (x.kind != y.kind || x.point != y.point || x.delay != y.delay || x.speedFactor != y.speedFactor)
      return false;
  }
  for (std::size_t i = 0; i < a.supply.items.size(); ++i) {
    if (a.supply.items[i].templateName != b.supply.items[i].templateName ||
        a.supply.items[i].count != b.supply.items[i].count)
      return false;
  }
  return true;
}

// What each wave number sends in an open yard, over many seeds: the seed only moves an enemy
// between kinds, so the total is the curve's, and each kind stays within one of it (brutes:
// one more now and then).
TEST(SurvivalWaveTest, TheCurveOfTheTableOfWaves) {
  struct Row {
    int wave;
    // In these rows the total is the wave + 5, such as 12 + 5 = 17; zombies are what the other two
    // kinds leave of it.
    int total;
    int riflemen;  // before the seed's shift
    int brutes;
    // Bonus_Turret items in the supply: here the waves divisible by five have one and the others
    // none.
    int turrets;
  };
  const Row rows[] = {
      {1, 6, 0, 0, 0},  {2, 7, 0, 0, 0},   {3, 8, 1, 0, 0},   {4, 9, 1, 0, 0},    {5, 10, 2, 1, 1},
      {8, 13, 3, 2, 0}, {10, 15, 4, 2, 1}, {12, 17, 5, 3, 0}, {30, 35, 11, 7, 1}, {55, 60, 20, 12, 1},
  };
  const ArenaPlan arena = Arena(ArenaCharacter::OpenYard);
  for (const Row& row : rows) {
    const WaveCounts base = BaseCounts(row.wave, arena.character);
    EXPECT_EQ(base.Total(), row.total) << "wave " << row.wave;
    EXPECT_EQ(base.riflemen, row.riflemen) << "wave " << row.wave;
    EXPECT_EQ(base.brutes, row.brutes) << "wave " << row.wave;
    for (std::uint64_t seed = 0; seed < 64; ++seed) {
      // The multiplication spreads 64 small seeds over the 64-bit range. It wraps, which is well
      // defined for unsigned numbers.
      const WavePlan plan = PlanWave(arena, row.wave, seed * 0x9E3779B97F4A7C15ull + 7);
      const WaveCounts counts = Counted(plan);
      ASSERT_EQ(counts.Total(), row.total) << "wave " << row.wave << " seed " << seed;
      // Taken alone, this range would let wave 3 drop from one rifleman to none and wave 1 gain
      // one. The checks for presence further down rule out both, so the seed's shift has to
      // respect the wave at which a kind begins.
      EXPECT_LE(std::abs(counts.riflemen - row.riflemen), 1) << "wave " << row.wave;
      EXPECT_GE(counts.brutes, row.brutes) << "wave " << row.wave;
      EXPECT_LE(counts.brutes, row.brutes + 1) << "wave " << row.wave;
      // Riflemen from wave 3 and brutes from wave 5, whatever the seed.
      EXPECT_EQ(counts.riflemen > 0, row.wave >= 3) << "wave " << row.wave;
      EXPECT_EQ(counts.brutes > 0, row.wave >= 5) << "wave " << row.wave;
      // At wave 55 the base leaves 60 - 20 - 12 = 28 zombies, so 26 remain even after one more
      // rifleman and one more brute, above the 20 asked for.
      EXPECT_GE(counts.zombies, row.total / 3) << "wave " << row.wave;
      EXPECT_EQ(ItemCount(plan, "Bonus_Turret"), row.turrets) << "wave " << row.wave;
      EXPECT_GE(ItemCount(plan, "Bonus_Ammo"), 1);
    }
  }
}

TEST(SurvivalWaveTest, CountsAndSpeedsGrowWithTheWaveAndStopGrowingAtTheirCaps) {
  for (ArenaCharacter character :
       {ArenaCharacter::OpenYard, ArenaCharacter::Corridors, ArenaCharacter::Dark}) {
    // The values may stand still but not fall, since counts and speed stay flat once they reach
    // their caps.
    for (int wave = 1; wave < 200; ++wave) {
      const WaveCounts now = BaseCounts(wave, character);
      const WaveCounts next = BaseCounts(wave + 1, character);
      EXPECT_GE(next.Total(), now.Total()) << wave;
      EXPECT_GE(next.riflemen, now.riflemen) << wave;
      EXPECT_GE(next.brutes, now.brutes) << wave;
      EXPECT_GE(BaseSpeedFactor(wave + 1), BaseSpeedFactor(wave)) << wave;
    }
  }
  // The samples lie on a line that rises 0.03 a wave: 1 + 10 * 0.03 = 1.3 at wave 11 and 1 + 20 *
  // 0.03 = 1.6 at wave 21, where it stops.
  EXPECT_FLOAT_EQ(BaseSpeedFactor(1), 1.0f);
  EXPECT_FLOAT_EQ(BaseSpeedFactor(11), 1.3f);
  EXPECT_FLOAT_EQ(BaseSpeedFactor(21), 1.6f);
  EXPECT_FLOAT_EQ(BaseSpeedFactor(500), 1.6f);
  // Every enemy's own factor stays within 5 % of its wave's.
  const WavePlan plan = PlanWave(Arena(ArenaCharacter::OpenYard), 21, 99);
  for (const Spawn& spawn : plan.spawns) {
    // The bounds come to 1.52 and 1.68, so a single enemy may exceed the wave's cap of 1.6 by its
    // own 5 %.
    EXPECT_GE(spawn.speedFactor, 1.6f * 0.95f);
    EXPECT_LE(spawn.speedFactor, 1.6f * 1.05f);
  }
}

TEST(SurvivalWaveTest, HugeAndNonsenseWaveNumbersGiveBoundedPlans) {
  const ArenaPlan arena = Arena(ArenaCharacter::Corridors);
  // The values next to INT_MAX catch arithmetic such as wave + 5 done in int before the cap, which
  // would overflow. The plan keeps the wave number it was asked for; its contents are what is
  // bounded.
  for (int wave : {55, 1000, 1001, 123456, INT_MAX - 1, INT_MAX}) {
    const WavePlan plan = PlanWave(arena, wave, 5);
    EXPECT_EQ(plan.wave, wave);
    EXPECT_EQ(static_cast<int>(plan.spawns.size()), kMostSpawnsPerWave) << wave;
    // Spawns are in order of delay, so the last one has the longest wait.
    EXPECT_LE(plan.spawns.back().delay, 45.0f) << wave;
    EXPECT_LE(plan.supply.items.size(), 4u) << wave;
    for (const SupplyItem& item : plan.supply.items) EXPECT_LE(item.count, 3) << wave;
  }
  // Numbers below 1 are planned as wave 1 and plan.wave says 1 as well, so a caller does not get
  // back the number it passed.
  for (int wave : {0, -1, INT_MIN}) {
    const WavePlan plan = PlanWave(arena, wave, 5);
    EXPECT_EQ(plan.wave, 1);
    EXPECT_TRUE(SamePlan(plan, PlanWave(arena, 1, 5))) << wave;
  }
}

TEST(SurvivalWaveTest, TheSameInputsGiveTheSamePlanAndSeedsVaryTheMixAndThePoints) {
  const ArenaPlan arena = Arena(ArenaCharacter::OpenYard, 6);
  for (int wave : {1, 3, 5, 10, 30}) {
    EXPECT_TRUE(SamePlan(PlanWave(arena, wave, 42), PlanWave(arena, wave, 42))) << wave;
    // Planning other waves or other arenas first changes nothing: there is no shared state.
    PlanWave(Arena(ArenaCharacter::Dark), wave + 1, 1);
    EXPECT_TRUE(SamePlan(PlanWave(arena, wave, 42), PlanWave(arena, wave, 42))) << wave;
  }
  // Sixteen seeds must give at least 15 different sequences of points, which tolerates one chance
  // repeat. Two different rifleman counts are enough, as the seed shifts that number by one at
  // most.
  for (int wave : {5, 10, 30}) {
    std::set<std::vector<int>> points;
    std::set<int> riflemen;
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
      const WavePlan plan = PlanWave(arena, wave, seed);
      std::vector<int> used;
      for (const Spawn& spawn : plan.spawns) used.push_back(spawn.point);
      points.insert(used);
      riflemen.insert(Counted(plan).riflemen);
    }
    EXPECT_GE(points.size(), 15u) << "wave " << wave << ": the seeds choose the points";
    EXPECT_GE(riflemen.size(), 2u) << "wave " << wave << ": the seeds vary the mix";
  }
  EXPECT_FALSE(SamePlan(PlanWave(arena, 7, 1), PlanWave(arena, 8, 1)));
}

TEST(SurvivalWaveTest, SpawnsUseOnlyTheArenasPointsInOrderOfDelay) {
  for (ArenaCharacter character :
       {ArenaCharacter::OpenYard, ArenaCharacter::Corridors, ArenaCharacter::Dark}) {
    // With a single point an open yard cannot avoid repeating it, so the rule against repeats is
    // checked further down with two points, the fewest for which it can hold.
    for (int points : {1, 2, 5}) {
      const ArenaPlan arena = Arena(character, points, 2);
      for (int wave : {1, 3, 5, 10, 30, 80}) {
        const WavePlan plan = PlanWave(arena, wave, static_cast<std::uint64_t>(wave) * 31);
        ASSERT_FALSE(plan.spawns.empty());
        EXPECT_GE(plan.spawns.front().delay, 0.0f);
        for (std::size_t i = 0; i < plan.spawns.size(); ++i) {
          EXPECT_GE(plan.spawns[i].point, 0);
          EXPECT_LT(plan.spawns[i].point, points);
          if (i > 0) {
            // Equal delays are allowed, so several enemies can arrive together.
            EXPECT_GE(plan.spawns[i].delay, plan.spawns[i - 1].delay);
          }
        }
        EXPECT_GE(plan.supply.spot, 0);
        EXPECT_LT(plan.supply.spot, 2);
      }
    }
  }
  // In an open yard they come one by one, never twice in a row from the same point.
  const WavePlan yard = PlanWave(Arena(ArenaCharacter::OpenYard, 2), 30, 8);
  // With two points this means strict alternation through all 35 spawns of wave 30.
  for (std::size_t i = 1; i < yard.spawns.size(); ++i)
    EXPECT_NE(yard.spawns[i].point, yard.spawns[i - 1].point) << i;
  // In corridors the enemies come in threes through one door.
  const WavePlan corridors = PlanWave(Arena(ArenaCharacter::Corridors, 4), 10, 3);
  // A multiset keeps repeats, so count gives the enemies per point. One door may get several
  // groups, hence the test for a multiple of three: 0, 3 and 6 all pass, while a group split
  // between doors fails.
  std::multiset<int> byPoint;
  for (const Spawn& spawn : corridors.spawns) byPoint.insert(spawn.point);
  for (int point = 0; point < 4; ++point) EXPECT_EQ(byPoint.count(point) % 3, 0u) << point;
}

// With nothing for an index to refer to, no enemy is sent and the spot is -1. The items are still
// listed, so code that places them has to check the spot first.
TEST(SurvivalWaveTest, AnArenaWithoutPointsOrSpotsGivesNoSpawnsAndNoSpot) {
  const WavePlan plan = PlanWave(Arena(ArenaCharacter::OpenYard, 0, 0), 4, 1);
  EXPECT_TRUE(plan.spawns.empty());
  EXPECT_EQ(plan.supply.spot, -1);
  EXPECT_FALSE(plan.supply.items.empty());
}

TEST(SurvivalWaveTest, TheDarkHasFewerRiflemenAndALongerCalm) {
  // Halving rounds up, which keeps the single rifleman of wave 3: (1 + 1) / 2 = 1.
  EXPECT_EQ(BaseCounts(3, ArenaCharacter::Dark).riflemen, 1);
  for (int wave : {10, 30}) {
    const WaveCounts dark = BaseCounts(wave, ArenaCharacter::Dark);
    const WaveCounts open = BaseCounts(wave, ArenaCharacter::OpenYard);
    // The open yard's 4 and 11 riflemen become 2 and 6 in the dark. As the totals stay equal, the
    // ones taken away come back as other kinds.
    EXPECT_EQ(dark.riflemen, (open.riflemen + 1) / 2) << wave;
    EXPECT_EQ(dark.Total(), open.Total()) << wave;
  }
  // Wave and seed are the same on both sides, so the difference comes from the arena's character
  // alone.
  EXPECT_GT(PlanWave(Arena(ArenaCharacter::Dark), 2, 1).calmSeconds,
            PlanWave(Arena(ArenaCharacter::OpenYard), 2, 1).calmSeconds);
}

// The brute has no template of its own: its recipe names Zombie and changes it by a scale and by
// overrides, keyed by component and field as in "Enemy.HP".
TEST(SurvivalWaveTest, TheBruteIsTheZombieMadeLargeSlowAndTough) {
  const EnemyRecipe brute = RecipeFor(SpawnKind::Brute);
  EXPECT_EQ(brute.templateName, "Zombie");
  EXPECT_FLOAT_EQ(brute.scale, 1.6f);
  EXPECT_EQ(brute.overrides.at("Enemy.HP"), 240);
  EXPECT_DOUBLE_EQ(brute.overrides.at("Enemy.Speed").get<double>(), 2.1);
  // The reward stands in the recipe and again among the overrides, and the two must agree:
  // SurvivalPayTest adds up the first, while the second replaces the zombie's own.
  EXPECT_EQ(brute.overrides.at("Enemy.reward"), brute.reward);
  EXPECT_EQ(RecipeFor(SpawnKind::Zombie).templateName, "Zombie");
  EXPECT_TRUE(RecipeFor(SpawnKind::Zombie).overrides.empty());
  EXPECT_EQ(RecipeFor(SpawnKind::Rifleman).templateName, "Rifleman");
  EXPECT_STREQ(SpawnKindName(SpawnKind::Brute), "Brute");
}

}  // namespace
}  // namespace shamble::survival
