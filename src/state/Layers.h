#pragma once

#include <cstdint>

namespace shamble {

// The physics layers as data/project.json names them (a test holds the two together), and the
// masks the game casts its rays with. Walls stand on the scenery's layer.
namespace layer {
constexpr int kScenery = 0;
constexpr int kSeeThrough = 2;
constexpr int kScreen = 5;
constexpr int kEnemy = 9;
constexpr int kPlayer = 10;
constexpr int kBullet = 11;
constexpr int kEnemyBullet = 12;
constexpr int kCase = 13;

constexpr uint32_t Bit(int layer) { return 1u << layer; }

// What an enemy's sight and the player's point-blank probe meet: walls and enemies.
constexpr uint32_t kWallsAndEnemies = Bit(kScenery) | Bit(kEnemy);
// What an enemy looks for the player through: walls and the player.
constexpr uint32_t kWallsAndPlayer = Bit(kScenery) | Bit(kPlayer);
}  // namespace layer

// Degrees a radian in the facing formulas of enemies and turrets: the game's own rounding of
// 180/pi (57.29578018), not kRadToDeg (57.29577637), and kept so that they turn as they did.
constexpr float kTurnDegreesPerRadian = 57.29578f;

}  // namespace shamble
