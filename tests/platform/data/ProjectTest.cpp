
/*
 * Reads project files and checks the settings they yield: scene order, layer names, collision
 * pairs and rates. One test reads the project file in the repository, so it fails when that data
 * changes in a way the code relies on. The other writes a small project of its own, then hands its
 * scene list to the world and loads from it, which ties the layer names in the project to the
 * layers of loaded objects.
 */
#include "DataFixture.h"

namespace shamble::test {

namespace {

// The repository's data folder. Not from __FILE__: a compiler cache may hand the compiler
// relative paths.
std::string RepositoryData() { return std::string(SHAMBLE_SOURCE_DIR) + "/data"; }

}  // namespace

// Pins the order of the scene list, since a scene's position in it is used as its number: the menu
// is 0, the levels are 1 to 6, and Languages is 7.
TEST_F(DataTest, TheProjectsFileReadsWithTheMainMenuFirstAndTheSixLevelsAtTheirNumbers) {
  std::string error;
  const std::optional<Project> project = ReadProjectFile(JoinPath(RepositoryData(), "project.json"), error);
  ASSERT_TRUE(project) << error;
  // Stops the test before the fixed indexes below, the highest of which is 7, could run past the
  // end of the list.
  ASSERT_GE(project->scenes.size(), 8u);
  EXPECT_EQ(project->scenes[0], "MainMenu");
  // A level's scene index is its number: the exit unlocks index + 1.
  const char* levels[] = {"Tutorial", "KillFrenzy", "WalkTheDark", "FearfulFray", "StillCare", "LostByTurns"};
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(project->scenes[i + 1], levels[i]) << i + 1;
  EXPECT_EQ(project->scenes[7], "Languages");
  EXPECT_EQ(project->layers.names[0], "Scenery");
  EXPECT_EQ(project->physicsRate, 50);
  EXPECT_EQ(project->pixelsPerUnit, 100.0f);
}

TEST_F(DataTest, ProjectScenesLayersAndASymmetricCollisionMatrix) {
  const std::string path = Write("project.json", R"({"version": 1,
    "scenes": ["Menu", "Level"],
    "layers": {"0": "Default", "9": "Enemy", "10": "Player", "31": "Ghost"},
    "collision": {"Default": ["Default", "Enemy"], "Player": ["Enemy", "Default"], "Ghost": ["Ghost"]},
    "physicsRate": 60, "pixelsPerUnit": 32})");
  std::string error;
  const std::optional<Project> project = ReadProjectFile(path, error);
  ASSERT_TRUE(project) << error;
  EXPECT_EQ(project->scenes, (std::vector<std::string>{"Menu", "Level"}));
  EXPECT_EQ(project->layers.IndexOf("Player"), 10);
  EXPECT_EQ(project->layers.IndexOf("Ghost"), 31);
  // An empty name finds no layer, although the project leaves most layer numbers unnamed.
  EXPECT_EQ(project->layers.IndexOf(""), -1);
  EXPECT_EQ(project->physicsRate, 60);
  EXPECT_EQ(project->pixelsPerUnit, 32.0f);

  // A pair collides when either side lists the other. Enemy has no row of its own, yet it collides
  // with Player because Player's row names it.
  const std::pair<const char*, const char*> colliding[] = {{"Default", "Default"},
                                                           {"Default", "Enemy"},
                                                           {"Enemy", "Player"},
                                                           {"Player", "Default"},
                                                           {"Ghost", "Ghost"}};
  const std::pair<const char*, const char*> apart[] = {
      {"Enemy", "Enemy"}, {"Player", "Player"}, {"Ghost", "Default"}, {"Ghost", "Player"}};
  const LayerNames& names = project->layers;
  for (const auto& [a, b] : colliding) {
    EXPECT_TRUE(project->collision.Collides(names.IndexOf(a), names.IndexOf(b))) << a << " " << b;
    // Asks again with the layers swapped, as the file states most of these pairs from one side
    // only.
    EXPECT_TRUE(project->collision.Collides(names.IndexOf(b), names.IndexOf(a))) << b << " " << a;
  }
  for (const auto& [a, b] : apart) {
    EXPECT_FALSE(project->collision.Collides(names.IndexOf(a), names.IndexOf(b))) << a << " " << b;
  }

  // The project's scenes become the world's list, each read from its file when it loads.
  world.scenes().Add("Stale", CodeSceneLoader([](World&) {}));
  WriteScene("Level", R"([{"name": "Floor", "layer": "Player"}])");
  // This library is given the project's layer names, so "Player" in the scene file below becomes
  // layer 10.
  TemplateLibrary projectLibrary(types, dir / "templates", &project->layers);
  AddProjectScenes(world.scenes(), *project, dir / "scenes", projectLibrary);
  ASSERT_EQ(world.scenes().size(), 2);
  EXPECT_EQ(world.scenes().IndexOf("Level"), 1);
  EXPECT_FALSE(world.LoadSceneNow(0));  // Menu.json does not exist
  EXPECT_TRUE(Log::Contains(LogLevel::Error,
                            "Scene \"Menu\" could not be loaded: cannot open " + (dir / "scenes/Menu.json")));
  EXPECT_TRUE(world.LoadSceneNow(1));
  EXPECT_EQ(world.Find("Floor")->layer(), 10);
}

}  // namespace shamble::test
