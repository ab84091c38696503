/*
 * Checks a level's exit: how many kills it asks for, what its text shows, and what happens when
 * the player enters it. The fixture keeps a layout that its scene builder reads during loading, so
 * a test describes the level first and then loads it. Loading also starts the kill count from
 * zero, so tests set their kills afterwards. Leaving through the exit stores money and progress,
 * then goes to scene 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "LevelFixture.h"
#include "level/Finish.h"
#include "level/SpawnerPoint.h"
#include "platform/locale/Localization.h"
#include "platform/render/TextMesh.h"
#include "platform/store/Files.h"
#include "state/GameState.h"
#include "state/MainMenuState.h"
#include "state/PlayerState.h"
#include "support/Need.h"

namespace shamble::test {

namespace {

// A level with its exit at the origin (a 1 × 1 trigger with its text), placed enemies and
// spawners, as scene 2 and again as scene 3.
class FinishTest : public LevelTest {
 protected:
  struct Layout {
    bool killAll = true;
    int kills = 0;
    int enemies = 0;
    std::vector<int> spawnerLimits;
    bool inactiveExtras = false;  // an inactive enemy and spawner, and a spawner tag without a spawner
  };

  // Only the builder is registered here. Build runs at each load and reads `level` at that moment,
  // so the same scene can hold a different layout every time.
  FinishTest() {
    for (const char* name : {"Level2", "Level3"}) AddScene(name, [this](World& w) { Build(w); });
  }

  static Layout Level(bool killAll, int kills, int enemies, std::vector<int> spawnerLimits = {},
                      bool inactiveExtras = false) {
    return {killAll, kills, enemies, std::move(spawnerLimits), inactiveExtras};
  }
  // The layout must be stored before the load, because Build reads it from inside LoadSceneNow.
  // The returned exit belongs to that scene and is not to be used after another load.
  Finish& Load(int scene, const Layout& layout) {
    level = layout;
    EXPECT_TRUE(world().LoadSceneNow(scene));
    return NeedFirst<Finish>(world());
  }
  static std::string Shown(const Finish& exit) { return exit.text->text; }

  Layout level;

 private:
  void Build(World& w) {
    GameObject& exit = w.CreateObject("Exit");
    exit.Add<BoxCollider>().SetIsTrigger(true);
    // The exit is created ahead of the enemies and spawners it has to count, so its counting must
    // wait until the whole builder has run.
    Finish& finish = exit.Add<Finish>();
    finish.KillAll = level.killAll;
    finish.Kills = level.kills;
    finish.text = w.CreateObject("Text", &exit.transform()).Add<TextMesh>();
    for (int i = 0; i < level.enemies; ++i) {
      // These are bare objects with nothing but a tag, which is what the exit counts by.
      GameObject& enemy = w.CreateObject("Zombie " + std::to_string(i));
      enemy.SetTag("Enemy");
      enemy.transform().SetPosition({5.0f + static_cast<float>(i), 5.0f});
    }
    for (int limit : level.spawnerLimits) {
      GameObject& spawner = w.CreateObject("Spawner");
      spawner.SetTag("SpawnerPoint");
      spawner.Add<SpawnerPoint>().limit = limit;
    }
    // With the extras counted, a level of 10 enemies and limits 5 and 3 would ask for 18 + 1 + 4 =
    // 23 kills instead of 18.
    if (!level.inactiveExtras) return;
    GameObject& sleeping = w.CreateObject("Sleeping zombie");
    sleeping.SetTag("Enemy");
    sleeping.SetActive(false);
    GameObject& hidden = w.CreateObject("Hidden spawner");
    hidden.SetTag("SpawnerPoint");
    hidden.Add<SpawnerPoint>().limit = 4;
    hidden.SetActive(false);
    w.CreateObject("Bare spawner").SetTag("SpawnerPoint");
  }
};

}  // namespace

TEST_F(FinishTest, TheExitCountsPlacedEnemiesAndWhatTheSpawnersWillBringAndShowsWhatRemains) {
  Game().finish.currentKills = 7;  // from an earlier level
  Finish& exit = Load(2, Level(true, 0, 10, {5, 3}, true));
  EXPECT_EQ(Game().finish.currentKills, 0);
  EXPECT_EQ(exit.Kills, 18) << "inactive enemies and spawners do not count";
  EXPECT_TRUE(
      Log::Contains(LogLevel::Error, "\"Bare spawner\" is tagged SpawnerPoint but has no SpawnerPoint"));
  Frames(1);
  EXPECT_EQ(Shown(exit), "remaining enemies: 18");
  const struct {
    int kills;
    const char* shown;
  } cases[] = {{1, "remaining enemies: 17"}, {17, "remaining enemies: 1"}, {18, ""}, {25, ""}};
  // The text is 18 minus the kills so far; at zero it goes blank, and 25 kills leave it blank too
  // rather than showing a negative number.
  for (const auto& c : cases) {
    Game().finish.currentKills = c.kills;
    Frames(1);
    EXPECT_EQ(Shown(exit), c.shown) << c.kills;
  }
}

TEST_F(FinishTest, TheRemainingCountSpeaksTheSelectedLanguage) {
  Localization::Load(JoinPath(JoinPath(SHAMBLE_SOURCE_DIR, "data"), "locale"));
  Finish& exit = Load(2, Level(true, 0, 3));
  const struct {
    const char* code;
    const char* shown;
  } cases[] = {{"en", "remaining enemies: 3"}, {"de", "Gegner übrig: 3"}, {"ru", "осталось врагов: 3"}};
  for (const auto& c : cases) {
    // The count stays at 3 throughout, so the text has to follow the language change by itself,
    // within one frame.
    Localization::SelectLocale(c.code);
    Frames(1);
    EXPECT_EQ(Shown(exit), c.shown) << c.code;
  }
  // The loaded language is shared by the whole process; left in place it would reach the tests
  // that follow.
  Localization::Reset();
}

TEST_F(FinishTest, TheExitOpensForThePlayerOnlyOnceTheLastKillIsIn) {
  // With KillAll off the exit keeps its own target of 3, although only 2 enemies are placed.
  Finish& exit = Load(2, Level(false, 3, 2));
  EXPECT_EQ(exit.Kills, 3);
  Game().mainMenu.MONEY = 120;
  Game().mainMenu.LEVELS = 2;
  ThePlayer().PassCards = {"Red", "Blue"};
  Player& player = MakePlayer({3.0f, 0.0f});
  GameObject& enemy = Visitor({-3.0f, 0.0f}, "Enemy", 9);
  Frames(5);

  Game().finish.currentKills = 2;  // one short
  player.transform().SetPosition({0.0f, 0.0f, 0.0f});
  Frames(5);
  EXPECT_EQ(world().activeScene().index, 2);
  EXPECT_FALSE(Preferences::Has("money"));
  // The exit reacts when something enters it, so the player has to step out before the next
  // attempt can count.
  player.transform().SetPosition({3.0f, 0.0f, 0.0f});
  Frames(5);

  Game().finish.currentKills = 3;
  enemy.transform().SetPosition({0.0f, 0.0f, 0.0f});  // only the player leaves through it
  Frames(5);
  EXPECT_EQ(world().activeScene().index, 2);
  EXPECT_EQ(Shown(exit), "");
  player.transform().SetPosition({0.0f, 0.0f, 0.0f});
  Frames(5);
  EXPECT_EQ(world().activeScene().index, 0) << "back in the main menu";
  EXPECT_EQ(Preferences::ReadInt("money", -1), 120);
  EXPECT_EQ(Game().mainMenu.LEVELS, 3);
  EXPECT_EQ(Preferences::ReadInt("levels", -1), 3);
  EXPECT_TRUE(ThePlayer().PassCards.empty());
}

TEST_F(FinishTest, FinishingALevelUnlocksTheNextOnlyWhenItWasTheLastUnlocked) {
  // When the scene's index is at least LEVELS, LEVELS becomes the index plus one: scene 3 with 3
  // gives 4, and scene 2 with 0 gives 3, not 1. With LEVELS already at 4 or 5, replaying scene 3
  // neither lowers the value nor stores it.
  const struct {
    int scene, levels;
    int levelsAfter, storedLevels;  // -1: not stored
  } cases[] = {{3, 3, 4, 4}, {3, 4, 4, -1}, {3, 5, 5, -1}, {2, 0, 3, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "scene " << c.scene << ", LEVELS " << c.levels);
    // An empty store lets the fallback of -1 prove that a key was not written in this case.
    Preferences::EraseAll();
    Finish& exit = Load(c.scene, Level(false, 0, 0));
    Game().mainMenu.MONEY = 55;
    Game().mainMenu.LEVELS = c.levels;
    // The handler is called by hand, and the visitor stands far from the exit so that physics does
    // not raise the same contact a second time.
    exit.OnOverlapBegin(Need<Collider>(Visitor({20.0f, 20.0f})));
    EXPECT_EQ(Game().mainMenu.LEVELS, c.levelsAfter);
    EXPECT_EQ(Preferences::ReadInt("levels", -1), c.storedLevels);
    EXPECT_EQ(Preferences::ReadInt("money", -1), 55) << "the money is stored either way";
    // The handler only requests the main menu; the scene changes in the next frame, so the objects
    // are still there when it returns.
    EXPECT_TRUE(world().SceneLoadPending());
    Frames(1);
    EXPECT_EQ(world().activeScene().index, 0);
  }
}

TEST_F(FinishTest, AnExitWithItsOwnTargetOfNoKillsIsOpenFromTheStart) {
  Finish& exit = Load(2, Level(false, 0, 10, {5}));
  // Neither the 10 enemies nor the spawner's 5 are added to an exit with its own target, and 0
  // kills already meet a target of 0.
  EXPECT_EQ(exit.Kills, 0);
  Frames(1);
  EXPECT_EQ(Shown(exit), "");
  MakePlayer({});
  Frames(5);
  EXPECT_EQ(world().activeScene().index, 0);
}

}  // namespace shamble::test
