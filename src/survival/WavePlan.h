#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Math.h"

namespace shamble::survival {

// What kind of fight an arena's shape makes; the plan leans on it (docs/survival.md).
enum class ArenaCharacter { OpenYard, Corridors, Dark };

struct ArenaPoint {
  std::string id;
  Vector2 position;
};

// What the wave planner knows of an arena: read by the scene side from the arena's map.
struct ArenaPlan {
  std::string name;
  std::vector<ArenaPoint> spawnPoints;  // out of the player's sight
  std::vector<ArenaPoint> supplySpots;  // where the drop lands between waves
  ArenaCharacter character = ArenaCharacter::OpenYard;
};

enum class SpawnKind { Zombie, Rifleman, Brute };

// "Zombie", "Rifleman", "Brute".
const char* SpawnKindName(SpawnKind kind);

// How the scene makes a kind: a template, a scale and the template's fields to override, in the
// form of a template file's "overrides".
struct EnemyRecipe {
  std::string templateName;
  float scale = 1.0f;
  nlohmann::json overrides = nlohmann::json::object();
  std::int32_t reward = 0;  // what a kill pays; the same as the "Enemy.reward" the enemy carries
};
EnemyRecipe RecipeFor(SpawnKind kind);

struct Spawn {
  SpawnKind kind = SpawnKind::Zombie;
  int point = 0;             // index into ArenaPlan::spawnPoints
  float delay = 0.0f;        // seconds from the wave's start
  float speedFactor = 1.0f;  // times the recipe's "Enemy.Speed"
};

struct SupplyItem {
  std::string templateName;  // a pick-up: "Bonus_Ammo", "Bonus_HP", "Bonus_Turret", "Bonus_Mine"
  int count = 0;
};

struct SupplyDrop {
  int spot = -1;  // index into ArenaPlan::supplySpots; -1 when the arena has none
  std::vector<SupplyItem> items;
};

struct WavePlan {
  int wave = 1;
  std::vector<Spawn> spawns;  // in order of delay
  float calmSeconds = 0.0f;   // after the wave's last enemy falls, before the next wave
  SupplyDrop supply;          // dropped when the calm begins
};

// The most enemies one wave sends, whatever its number: past it only speed and the mix grow.
inline constexpr int kMostSpawnsPerWave = 60;

// Wave `wave` (1 for the first; anything lower plans the first) of a run in `arena` with
// `seed`: the same inputs give the same plan on every machine. The difficulty is not an input:
// the enemies apply it to their health themselves, as they do in the levels. An arena without
// spawn points gets a plan without spawns.
WavePlan PlanWave(const ArenaPlan& arena, int wave, std::uint64_t seed);

// How many of each kind wave `wave` sends before the seed varies the mix (docs/survival.md).
struct WaveCounts {
  int zombies = 0;
  int riflemen = 0;
  int brutes = 0;
  int Total() const { return zombies + riflemen + brutes; }
};
WaveCounts BaseCounts(int wave, ArenaCharacter character);

// The speed factor of wave `wave` before each enemy's small variation.
float BaseSpeedFactor(int wave);

}  // namespace shamble::survival
