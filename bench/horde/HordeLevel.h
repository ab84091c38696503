#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "HordeScenario.h"
#include "platform/core/Template.h"

namespace shamble {
class Engine;
class GameObject;
class PhysicsWorld;
class Enemy;
}  // namespace shamble

namespace shamble::bench {

class PlainSearch;

// What the frames did, summed over all of them.
struct HordeCounters {
  int64_t enemyRays = 0;
  int64_t enemySeesPlayer = 0;
  int64_t aimRays = 0;
  int64_t aimVisible = 0;      // searches that found a target
  int64_t targetChecksum = 0;  // the sum of the targets' spawn numbers: the same in both searches
};

// The scenario as a level of the game: walls tagged "Wall" on layer 0, the game's Enemy on
// layer 9, the player (tagged "Player", layer 10) orbiting with PlayerAIM on its aim pivot, the
// game's Turret at the turret positions (no ammunition: they search and track), and the game's
// Bullet (layer 11) kept at bullet_count, each new one leaving the player along the golden angle.
// With `plain`, the aim and the turrets are replaced by searchers that cast one ray per enemy.
class HordeLevel {
 public:
  HordeLevel(Engine& engine, PhysicsWorld& physics, const HordeScenario& scenario, int n, bool plain);
  ~HordeLevel();
  HordeLevel(const HordeLevel&) = delete;
  HordeLevel& operator=(const HordeLevel&) = delete;

  // Counts what the last frame's enemies saw and searches found.
  void CountFrame(HordeCounters& counters);
  int enemies() const { return static_cast<int>(enemyObjects.size()); }

 private:
  const Template& Keep(std::unique_ptr<CodeTemplate> tmpl);
  void BuildWalls();
  void BuildPlayer(bool plain);
  void BuildEnemies(int n);
  void BuildTurrets(bool plain);
  void BuildBullets();
  std::vector<GameObject*> Targets() const;

  Engine& engine;
  PhysicsWorld& physics;
  const HordeScenario& scenario;
  std::vector<std::unique_ptr<CodeTemplate>> templates;
  const Template* decal = nullptr;   // blood and sparks, gone after half a second
  const Template* bullet = nullptr;  // a projectile with its whole lifetime
  GameObject* player = nullptr;
  std::vector<Enemy*> enemyObjects;
  std::unordered_map<const GameObject*, int64_t> spawnNumber;
  std::vector<GameObject*> searchers;  // the aim pivot first, then the turrets
  int64_t raysBefore = 0;
};

}  // namespace shamble::bench
