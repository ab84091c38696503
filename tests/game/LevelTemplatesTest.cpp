/*
 * Spawns the level furniture from the project's real template files and checks that the pieces
 * arrive with their references set and work together. The fixture registers the component types,
 * reads the project file for its layers and collision table, and hands both to the template
 * library that Spawn draws from. One test looks over every piece and the log; the other walks a
 * player through a locked door and out by the exit, which depends on the carried cards, the kill
 * count and the current scene.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "app/Registration.h"
#include "level/Door.h"
#include "level/Finish.h"
#include "level/FlashlightControl.h"
#include "level/InvisibleWallTrigger.h"
#include "level/SoundBox.h"
#include "level/SpawnerPoint.h"
#include "level/TeleportPlayer.h"
#include "level/TeleportTrigger.h"
#include "platform/data/Project.h"
#include "platform/data/TemplateLibrary.h"
#include "platform/data/TypeRegistry.h"
#include "platform/render/TextMesh.h"
#include "state/GameState.h"
#include "state/MainMenuState.h"
#include "state/PlayerState.h"
#include "support/Need.h"

namespace shamble::test {

namespace {

// The level furniture's templates as the game reads them from data/templates.
class LevelTemplatesTest : public LevelTest {
 protected:
  // The members are built before this body runs, so the library gets its registry before the types
  // are registered; that is fine as long as it happens before the first Spawn. The log is cleared
  // last, so that a test reading every entry sees only its own.
  LevelTemplatesTest() {
    RegisterAllTypes(types);
    EXPECT_TRUE(project);
    // A constructor cannot use ASSERT, so an unreadable project is recorded as a failure and then
    // stepped around.
    if (project) physics.layers().Assign(project->layers, project->collision);
    Log::Clear();
  }
  static std::optional<Project> ReadProject() {
    std::string error;
    auto read = ReadProjectFile(std::string(SHAMBLE_SOURCE_DIR) + "/data/project.json", error);
    if (!read) ADD_FAILURE() << error;
    return read;
  }
  // Returns null when the template cannot be found, and turns every loading error into a test
  // failure, so callers only have to guard their own use of the pointer.
  GameObject* Spawn(const std::string& name, Vector2 at = {}) {
    std::vector<std::string> errors;
    const Template* tmpl = library.Find(name, errors);
    for (const std::string& line : errors) ADD_FAILURE() << line;
    return tmpl ? world().Spawn(*tmpl, at, Quaternion::Identity()) : nullptr;
  }

  // The order of these three members matters: the library is initialised from the registry and
  // points into the project's layers, so it has to be built after both and destroyed before them.
  TypeRegistry types;
  std::optional<Project> project = ReadProject();
  TemplateLibrary library{types, std::string(SHAMBLE_SOURCE_DIR) + "/data/templates",
                          project ? &project->layers : nullptr};
};

}  // namespace

TEST_F(LevelTemplatesTest, EveryPieceOfFurnitureLoadsWiredUp) {
  // Exit has to stay after SpawnerPoint in this list, because the 3 kills expected of it below
  // come from the spawner already in the world.
  for (const char* name : {"Door", "SpawnerPoint", "Exit", "TeleportPlayer", "TeleportTrigger", "Flashlight",
                           "FlashlightTrigger", "InvisibleWallTrigger", "InvisibleWall", "SoundBox"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(Spawn(name, {0.0f, 40.0f}));
  }
  // The sound box's player is the scene's: the template alone cannot name it.
  for (const LogEntry& line : Log::Entries()) {
    if (line.text != "SoundBox \"SoundBox\": player is not set; the volume never changes")
      ADD_FAILURE() << line.text;
  }

  const Door* door = world().FindFirst<Door>();
  ASSERT_TRUE(door);
  EXPECT_EQ(door->slideLength(), 1.0f);
  EXPECT_EQ(door->PassColor->color, Color::Clear()) << "no card needed";
  const SpawnerPoint* spawner = world().FindFirst<SpawnerPoint>();
  ASSERT_TRUE(spawner);
  EXPECT_TRUE(spawner->gameObject().HasTag("SpawnerPoint"));
  EXPECT_TRUE(spawner->Enemy);
  const Finish* exit = world().FindFirst<Finish>();
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->Kills, 3) << "the spawner made before it";
  EXPECT_TRUE(world().FindFirst<TeleportPlayer>()->teleportTarget);
  EXPECT_TRUE(world().FindFirst<TeleportTrigger>()->teleportDestination);
  EXPECT_TRUE(world().FindFirst<FlashlightControl>()->flashlight);
  EXPECT_TRUE(world().FindFirst<SoundBox>()->emitter());
}

TEST_F(LevelTemplatesTest, ThePlayerWalksThroughTheDoorOnceItsCardIsCarriedAndOutOfTheLevel) {
  GameObject* doorObject = Spawn("Door", {0.0f, 2.0f});
  ASSERT_TRUE(doorObject);
  Need<Door>(doorObject).Pass = "Blue";
  GameObject* exitObject = Spawn("Exit", {0.0f, 4.5f});
  ASSERT_TRUE(exitObject);
  Finish& exit = Need<Finish>(exitObject);
  // No spawner is placed here, so the goal is set by hand: 1 kill needed and 0 made gives the 1
  // remaining enemy in the text below.
  exit.Kills = 1;
  Game().finish.currentKills = 0;
  Player& player = MakePlayer({0.0f, 0.0f});
  player.gameObject().SetLayer(kPlayerLayer);
  Game().mainMenu.MONEY = 40;
  Frames(1);
  EXPECT_EQ(exit.text->text, "remaining enemies: 1");

  // W stays down through both runs of 120 frames, so the card is the only thing that changes
  // between being stopped and getting through.
  Input::State().PressKey(Key::W);
  Frames(120);
  EXPECT_LT(player.transform().position().y, 1.65f) << "the shut door stops the player";
  ThePlayer().PassCards = {"Blue"};
  Frames(120);  // the door opens as the player nears it; the kill is still missing
  EXPECT_GT(player.transform().position().y, 3.0f) << "through the doorway";
  EXPECT_EQ(world().activeScene().index, 1);
  Input::Reset();
  Game().finish.currentKills = 1;
  // The walk may have ended at the exit already. Setting the player back 1.5 units and then onto
  // the exit makes an arrival that surely comes after the kill was counted.
  player.transform().SetPosition({0.0f, 3.0f, 0.0f});
  Frames(2);
  player.transform().SetPosition({0.0f, 4.5f, 0.0f});
  Frames(3);
  EXPECT_EQ(world().activeScene().index, 0);
  // The default of -1 would show that nothing was stored; 40 is the money set before the walk.
  EXPECT_EQ(Preferences::ReadInt("money", -1), 40);
}

}  // namespace shamble::test
