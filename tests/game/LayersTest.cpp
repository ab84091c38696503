/*
 * Holds the layer constants and masks in the code against the layer names in the project file, so
 * that a change on one side alone fails here, and pins the exact value of the turn factor.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/data/Project.h"
#include "platform/store/Files.h"
#include "state/Layers.h"

namespace shamble {

namespace {

// A failed read is reported here with its error text but still returns an empty optional, so
// callers assert on it before use.
std::optional<Project> TheGamesProject() {
  std::string error;
  std::optional<Project> project =
      ReadProjectFile(JoinPath(std::string(SHAMBLE_SOURCE_DIR) + "/data", "project.json"), error);
  EXPECT_TRUE(project) << error;
  return project;
}

}  // namespace

TEST(Layers, TheProjectFileNamesEveryLayerTheGameNumbers) {
  const std::optional<Project> project = TheGamesProject();
  ASSERT_TRUE(project);
  const struct {
    int layer;
    const char* name;
  } cases[] = {
      {layer::kScenery, "Scenery"},         {layer::kSeeThrough, "See Through"},
      {layer::kScreen, "Screen"},           {layer::kEnemy, "Enemy"},
      {layer::kPlayer, "Player"},           {layer::kBullet, "Bullet"},
      {layer::kEnemyBullet, "EnemyBullet"}, {layer::kCase, "Case"},
  };
  // Catches the opposite gap to the loop below: a layer named in the project file without a row in
  // the table.
  int named = 0;
  for (const std::string& name : project->layers.names) named += name.empty() ? 0 : 1;
  EXPECT_EQ(named, static_cast<int>(std::size(cases))) << "a layer of the project file has no constant";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(project->layers.IndexOf(c.name), c.layer);
  }
}

TEST(Layers, TheMasksAreTheBitsOfTheirLayers) {
  // The values the rays were cast with before the layers had names.
  EXPECT_EQ(layer::kWallsAndEnemies, 513u);
  // 1025 is 1024 + 1, bits 10 and 0; 513 above is 512 + 1, bits 9 and 0.
  EXPECT_EQ(layer::kWallsAndPlayer, 1025u);
  const std::optional<Project> project = TheGamesProject();
  ASSERT_TRUE(project);
  const uint32_t wallsAndEnemies =
      layer::Bit(project->layers.IndexOf("Scenery")) | layer::Bit(project->layers.IndexOf("Enemy"));
  EXPECT_EQ(layer::kWallsAndEnemies, wallsAndEnemies);
}

TEST(Layers, TheTurnFactorIsTheGamesOwnFloatNotRadiansToDegrees) {
  // Widening a float to double loses nothing, so this compares exactly, where a float comparison
  // with tolerance would also accept close neighbours.
  EXPECT_EQ(static_cast<double>(kTurnDegreesPerRadian), 57.295780181884765625);
  EXPECT_NE(kTurnDegreesPerRadian, kRadToDeg);
}

}  // namespace shamble
