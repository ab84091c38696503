#include "survival/WavePlan.h"

#include <algorithm>
#include <utility>

#include "survival/RunRandom.h"

namespace shamble::survival {

namespace {

// Past this wave nothing grows any more; it also keeps every product below far from overflow.
constexpr int kLastGrowingWave = 1000;

int GrowthWave(int wave) { return std::clamp(wave, 1, kLastGrowingWave); }

// A corridor funnels a pack through one door; an open yard comes from everywhere at once.
int PackSize(ArenaCharacter character) {
  switch (character) {
    case ArenaCharacter::Corridors:
      return 3;
    case ArenaCharacter::Dark:
      return 2;
    case ArenaCharacter::OpenYard:
      break;
  }
  return 1;
}

SupplyDrop PlanSupply(const ArenaPlan& arena, int wave, RunRandom& random) {
  SupplyDrop drop;
  if (!arena.supplySpots.empty()) {
    drop.spot = static_cast<int>(random.Below(static_cast<std::uint32_t>(arena.supplySpots.size())));
  }
  drop.items.push_back({"Bonus_Ammo", std::min(1 + wave / 6, 3)});
  const int health = (wave % 2 == 0 ? 1 : 0) + (wave >= 10 ? 1 : 0);
  if (health > 0) drop.items.push_back({"Bonus_HP", health});
  // A turret every fifth wave; between them, now and then, a mine.
  if (wave % 5 == 0) {
    drop.items.push_back({"Bonus_Turret", 1});
  } else if (wave >= 3 && random.Below(3) == 0) {
    drop.items.push_back({"Bonus_Mine", 1});
  }
  return drop;
}

}  // namespace

const char* SpawnKindName(SpawnKind kind) {
  switch (kind) {
    case SpawnKind::Rifleman:
      return "Rifleman";
    case SpawnKind::Brute:
      return "Brute";
    case SpawnKind::Zombie:
      break;
  }
  return "Zombie";
}

EnemyRecipe RecipeFor(SpawnKind kind) {
  switch (kind) {
    case SpawnKind::Rifleman:
      return {"Rifleman", 1.0f, nlohmann::json::object(), 15};
    case SpawnKind::Brute:
      // The zombie (HP 60, Speed 3.5) four times as tough at 0.6 of its speed, drawn 1.6 times
      // as large in the level brute's colour.
      return {"Zombie",
              1.6f,
              {{"Enemy.HP", 240}, {"Enemy.Speed", 2.1}, {"Enemy.reward", 60}, {"Sprite.color", "#9FB89AFF"}},
              60};
    case SpawnKind::Zombie:
      break;
  }
  return {"Zombie", 1.0f, nlohmann::json::object(), 10};
}

WaveCounts BaseCounts(int wave, ArenaCharacter character) {
  const int w = GrowthWave(wave);
  const int total = std::min(5 + w, kMostSpawnsPerWave);
  WaveCounts counts;
  counts.brutes = w < 5 ? 0 : std::min(1 + (w - 5) / 3, total / 5);
  counts.riflemen = w < 3 ? 0 : std::min(1 + (w - 3) / 2, total / 3);
  // In the dark a rifleman's shots come from where the player cannot see.
  if (character == ArenaCharacter::Dark) counts.riflemen = (counts.riflemen + 1) / 2;
  counts.zombies = total - counts.riflemen - counts.brutes;
  return counts;
}

float BaseSpeedFactor(int wave) {
  // At the cap a zombie chases at 1.7 units a second, still under the player's 2.5.
  return std::min(1.0f + 0.03f * static_cast<float>(GrowthWave(wave) - 1), 1.6f);
}

WavePlan PlanWave(const ArenaPlan& arena, int wave, std::uint64_t seed) {
  WavePlan plan;
  plan.wave = std::max(wave, 1);
  const int w = GrowthWave(plan.wave);
  // Each wave draws from a stream of its own, so wave 7 is the same whether or not 1..6 were planned.
  RunRandom random(MixSeed(seed ^ MixSeed(static_cast<std::uint64_t>(plan.wave))));

  WaveCounts counts = BaseCounts(w, arena.character);
  // The seed moves one enemy between the kinds, so two runs of the same wave differ in the mix
  // and never in the count.
  if (counts.riflemen > 0 && w >= 4) {
    const std::uint32_t shift = random.Below(3);
    if (shift == 0 && counts.riflemen > 1) {
      --counts.riflemen;
      ++counts.zombies;
    } else if (shift == 2 && counts.zombies > 1) {
      ++counts.riflemen;
      --counts.zombies;
    }
  }
  if (w >= 8 && counts.zombies > 1 && random.Below(3) == 0) {
    ++counts.brutes;
    --counts.zombies;
  }

  plan.calmSeconds = arena.character == ArenaCharacter::Dark ? 16.0f : 12.0f;
  plan.supply = PlanSupply(arena, w, random);
  if (arena.spawnPoints.empty()) return plan;

  std::vector<SpawnKind> kinds;
  kinds.insert(kinds.end(), static_cast<std::size_t>(counts.zombies), SpawnKind::Zombie);
  kinds.insert(kinds.end(), static_cast<std::size_t>(counts.riflemen), SpawnKind::Rifleman);
  kinds.insert(kinds.end(), static_cast<std::size_t>(counts.brutes), SpawnKind::Brute);
  for (std::size_t i = kinds.size(); i > 1; --i) {
    std::swap(kinds[i - 1], kinds[random.Below(static_cast<std::uint32_t>(i))]);
  }

  const auto points = static_cast<std::uint32_t>(arena.spawnPoints.size());
  const int total = counts.Total();
  const int packSize = PackSize(arena.character);
  const int packs = (total + packSize - 1) / packSize;
  // The wave trickles in over a window that grows with it, so the player is never met by all
  // of it at once.
  const float window = std::min(8.0f + 1.2f * static_cast<float>(total), 40.0f);
  const float packGap = window / static_cast<float>(packs);
  const float speed = BaseSpeedFactor(w);
  int point = -1;
  plan.spawns.reserve(kinds.size());
  for (int pack = 0; pack < packs; ++pack) {
    // Two packs in a row never come through the same point when there is another.
    int next = static_cast<int>(random.Below(points));
    if (points > 1 && next == point) {
      next = static_cast<int>((static_cast<std::uint32_t>(point) + 1 + random.Below(points - 1)) % points);
    }
    point = next;
    const float start = packGap * (static_cast<float>(pack) + 0.5f * random.Unit());
    for (int member = 0; member < packSize; ++member) {
      const std::size_t index = static_cast<std::size_t>(pack * packSize + member);
      if (index >= kinds.size()) break;
      // A little spread in speed keeps a pack from walking in step.
      plan.spawns.push_back({kinds[index], point, start + 0.5f * static_cast<float>(member),
                             speed * (0.95f + 0.1f * random.Unit())});
    }
  }
  std::stable_sort(plan.spawns.begin(), plan.spawns.end(),
                   [](const Spawn& a, const Spawn& b) { return a.delay < b.delay; });
  return plan;
}

}  // namespace shamble::survival
