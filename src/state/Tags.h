#pragma once

namespace shamble {

// The object tags the game's code looks for; scenes and templates write the same texts.
namespace Tags {
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kEnemy = "Enemy";
inline constexpr const char* kWall = "Wall";
inline constexpr const char* kBullet = "Bullet";      // what hurts enemies on contact
inline constexpr const char* kEnemyBullet = "EnBul";  // what hurts the player on contact
inline constexpr const char* kBonus = "Bonus";        // pick-ups, told apart by their names
inline constexpr const char* kTrigger = "Trigger";    // removed when the player walks in
inline constexpr const char* kBox = "Box";            // supply boxes, told apart by their names
inline constexpr const char* kSpawnerPoint = "SpawnerPoint";
inline constexpr const char* kText = "Text";  // story texts, shown or hidden together
inline constexpr const char* kLevelEditorManager = "LevelEditorManager";
inline constexpr const char* kItemImage = "ItemImage";  // the level editor's preview
}  // namespace Tags

}  // namespace shamble
