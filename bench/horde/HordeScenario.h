#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace shamble::bench {

// The horde scenario file: "key = value   # comment", repeated keys (wall, turret) accumulate.
struct HordeScenario {
  struct Box {
    Vector2 center;
    Vector2 size;
  };

  int frames = 0;
  double frameDt = 0.0;
  int physicsHz = 0;
  int velocityIterations = 0;
  int positionIterations = 0;
  float arenaHalf = 0.0f;
  float wallThickness = 0.0f;
  std::vector<Box> walls;
  float playerRadius = 0.0f;
  float orbitRadius = 0.0f;
  float orbitSpeed = 0.0f;
  int enemyCount = 0;
  float enemyRadius = 0.0f;
  float enemyDensity = 0.0f;
  float enemyFriction = 0.0f;
  float enemyDamping = 0.0f;
  float enemySpeed = 0.0f;
  float enemyRayLength = 0.0f;
  float spawnHalf = 0.0f;
  float spawnClearRadius = 0.0f;
  float spawnWallMargin = 0.0f;
  float aimRayLength = 0.0f;
  float aimRange = 0.0f;
  std::vector<Vector2> turrets;
  int bulletCount = 0;
  float bulletRadius = 0.0f;
  float bulletSpeed = 0.0f;
  float bulletLifetime = 0.0f;
  bool bulletExpireOnHit = true;
};

// The scenario, or nothing with `error` naming the file and the line or key at fault.
std::optional<HordeScenario> ReadHordeScenario(const std::string& path, std::string& error);

// ../shared/bench/horde.ini next to the working folder or the source tree, or one of their
// ancestors; empty when there is none.
std::string FindHordeScenario(const std::string& sourceDir);

// The spawn grid: the smallest square grid with at least n valid cells, n of them spread evenly;
// empty when no grid holds them.
std::vector<Vector2> HordeSpawnPoints(const HordeScenario& scenario, int n);

}  // namespace shamble::bench
