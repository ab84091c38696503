#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LevelFixture.h"
#include "app/Runner.h"
#include "devtools/CameraProjectionSwitcher.h"
#include "devtools/EnemyRemover.h"
#include "devtools/PlayerCheatController.h"
#include "level/Finish.h"
#include "platform/input/InputSource.h"
#include "platform/render/Camera.h"
#include "platform/store/Files.h"
#include "state/FinishState.h"
#include "state/GameState.h"
#include "state/MainMenuState.h"
#include "support/Need.h"
#include "support/RunnerFixture.h"
#include "support/TempFolder.h"

namespace shamble::test {

namespace {

class HotkeyTest : public KeyedLevelTest {
 protected:
  void Hold(Key key, bool down) {
    keys.queue.push_back([key, down](InputState& s) { down ? s.PressKey(key) : s.ReleaseKey(key); });
  }
  GameObject& Enemy(const std::string& name, Vector2 at = {5, 5}) {
    GameObject& object = Place(name, at);
    object.SetTag("Enemy");
    return object;
  }
  int Alive(const std::string& name) {
    GameObject* object = world().Find(name);
    return object && !object->IsDestroying() ? 1 : 0;
  }
};

}  // namespace

TEST_F(HotkeyTest, EqualsLetsThePlayerWalkThroughAWallAndNothingTouchesItUntilPressedAgain) {
  // Along +x: a wall at 2, a money pick-up at 4, a trigger plate at 5, the exit from 7 to 13.
  GameObject& wall = Place("Wall", {2, 0});
  wall.SetTag("Wall");
  wall.Add<BoxCollider>().SetSize({0.5f, 6.0f});
  GameObject& money = Thing("Bonus Money", "Bonus", true, {4, 0});
  GameObject& plate = Thing("Trigger", "Trigger", true, {5, 0});
  GameObject& exit = Place("Exit", {10, 0});
  BoxCollider& exitArea = exit.Add<BoxCollider>();
  exitArea.SetSize({6.0f, 2.0f});
  exitArea.SetIsTrigger(true);
  exit.Add<Finish>();  // no kills needed
  PlayerCheatController* cheat = nullptr;
  MakePlayer({}, [&](GameObject& root, Player&) { cheat = &root.Add<PlayerCheatController>(); });

  Hold(Key::D, true);
  Frames(90);
  EXPECT_LT(ThePlayer().Player_Pos.x, 2.0f);  // the wall holds

  Press(Key::Equals);
  ASSERT_TRUE(cheat->passesThroughWalls());
  EXPECT_FALSE(Need<Collider>(cheat).enabled());
  for (int i = 0; i < 600 && ThePlayer().Player_Pos.x < 8.5f; ++i) Frames(1);
  Hold(Key::D, false);
  Frames(30);
  ASSERT_GT(ThePlayer().Player_Pos.x, 7.5f);
  ASSERT_LT(ThePlayer().Player_Pos.x, 12.5f);  // standing in the exit
  EXPECT_FALSE(money.IsDestroying());
  EXPECT_EQ(Game().mainMenu.MONEY, 0);
  EXPECT_FALSE(plate.IsDestroying());
  EXPECT_EQ(world().activeScene().index, 1);

  Press(Key::Equals);
  EXPECT_FALSE(cheat->passesThroughWalls());
  EXPECT_TRUE(Need<Collider>(cheat).enabled());
  Frames(3);
  EXPECT_EQ(world().activeScene().index, 0);  // the exit saw the player at last
}

TEST_F(HotkeyTest, BackslashDestroysWhatItsSlotsStandForWithoutMoneyOrKills) {
  // A template in a slot stands for all its copies; an object in a slot for everything with its
  // tag whose name contains its own, itself included.
  CodeTemplate zombie("Zombie", [](GameObject& root) { root.SetTag("Enemy"); });
  zombie.SetTag("Enemy");
  for (int i = 0; i < 3; ++i) world().Spawn(zombie, {1.0f * i, 0}, Quaternion::Identity());
  Enemy("Zombie 1");                        // placed, named like the template
  Enemy("Rifleman 1");                      // the object in the second slot
  Enemy("Rifleman 2");                      // not containing "Rifleman 1": stays
  Place("Zombie sign");                     // the right name, but untagged
  Enemy("Zombie asleep").SetActive(false);  // inactive objects are not looked at
  Enemy("Spitter");                         // in no slot
  Game().mainMenu.MONEY = 70;
  Game().finish.currentKills = 2;
  EnemyRemover* remover = nullptr;
  Make("Remover", [&](GameObject& root) {
    remover = &root.Add<EnemyRemover>();
    remover->enemiesToRemove[3].tmpl.tmpl = &zombie;
    remover->enemiesToRemove[7].object = world().Find("Rifleman 1");
  });
  ASSERT_EQ(remover->enemiesToRemove.size(), 30u);

  Frames(2);
  auto copies = [&] {
    int n = 0;
    for (const auto& object : world().objects()) n += !object->IsDestroying() && object->name() == "Zombie";
    return n;
  };
  EXPECT_EQ(copies(), 3);  // nothing before the key
  Press(Key::Backslash);
  EXPECT_EQ(copies(), 0);
  EXPECT_EQ(Alive("Zombie 1") + Alive("Rifleman 1"), 0);
  EXPECT_EQ(Alive("Rifleman 2") + Alive("Zombie sign") + Alive("Spitter"), 3);
  EXPECT_EQ(Count("Zombie asleep"), 1);
  EXPECT_EQ(Game().mainMenu.MONEY, 70);
  EXPECT_EQ(Game().finish.currentKills, 2);
  EXPECT_EQ(Errors(), 0);
  // Its object gone, the second slot is empty; pressing again is harmless.
  Press(Key::Backslash);
  EXPECT_EQ(Alive("Rifleman 2"), 1);
}

TEST_F(HotkeyTest, XSwitchesTheMainCameraAndSaysWhichProjectionItHasNow) {
  Camera* camera = nullptr;
  Make("Main Camera", [&](GameObject& root) {
    camera = &root.Add<Camera>();
    camera->isMain = true;
    camera->projection = Projection::Orthographic;
    root.Add<CameraProjectionSwitcher>();
  });
  EXPECT_FALSE(camera->orthographic());  // perspective from creation on
  Log::Clear();
  for (const char* expected : {"Orthographic", "Perspective", "Orthographic"}) {
    Press(Key::X);
    EXPECT_EQ(camera->orthographic(), std::string(expected) == "Orthographic");
    ASSERT_FALSE(Log::Entries().empty());
    EXPECT_EQ(Log::Entries().back().text, std::string("Camera projection switched to: ") + expected);
    EXPECT_EQ(Log::Entries().back().level, LogLevel::Info);
  }
}

TEST_F(HotkeyTest, WithoutACameraTheSwitcherSaysSoOnceAndXDoesNothing) {
  Make("Switcher", [](GameObject& root) { root.Add<CameraProjectionSwitcher>(); });
  ASSERT_EQ(Log::Entries().size(), 1u);
  EXPECT_EQ(Log::Entries()[0].level, LogLevel::Error);
  EXPECT_EQ(Log::Entries()[0].text,
            "Camera not found. Please assign a camera to the CameraProjectionSwitcher script.");
  Press(Key::X);
  EXPECT_EQ(Log::Entries().size(), 1u);
}

using HotkeyLevels = RunnerTest;

// The real levels, headless: "\" leaves CombatTest without an enemy and X switches its camera.
TEST_F(HotkeyLevels, BackslashClearsCombatTestAndXSwitchesItsCamera) {
  const std::string script = Script(R"([
    {"t": 0.2, "key": "\\", "down": true}, {"t": 0.3, "key": "\\", "down": false},
    {"t": 0.4, "key": "X", "down": true}, {"t": 0.5, "key": "X", "down": false}])",
                                    "keys.json");
  const nlohmann::json dump = Run({"--scene", "CombatTest", "--input", script, "--seconds", "0.7"});
  ASSERT_TRUE(dump.is_object());
  int enemies = 0;
  for (const auto& o : dump["objects"]) enemies += o["tag"] == "Enemy";
  EXPECT_EQ(enemies, 0);
  EXPECT_EQ(dump["statics"]["Finish.currentKills"], 0);
  EXPECT_EQ(dump["statics"]["MainMenu.MONEY"], 0);
  bool switched = false;
  for (const auto& line : dump["log"]) {
    EXPECT_NE(line["level"], "error") << line["text"];
    switched = switched || line["text"] == "Camera projection switched to: Orthographic";
  }
  EXPECT_TRUE(switched);
}

}  // namespace shamble::test
