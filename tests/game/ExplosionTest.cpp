#include <gtest/gtest.h>

#include <algorithm>

#include "CombatFixture.h"
#include "state/GameState.h"

namespace shamble::test {

// R 3, D 100, P 50 at the origin: an enemy at 1 loses 66.67 and is pushed with 33.33 away from
// the centre; at 3 (the rim) or farther nothing; at the centre the whole damage and no push.
TEST_F(CombatTest, TheBlastFallsOffLinearlyAndPushesAwayFromItsCentre) {
  const struct {
    Vector2 at;
    float hpAfter;
    float push;
  } cases[] = {{{1, 0}, 1000 - 66.6667f, 33.3333f},
               {{0, -1.5f}, 950, 25},
               {{3, 0}, 1000, 0},
               {{-2.1f, 2.2f}, 1000, 0},
               {{0, 0}, 900, 0}};
  std::vector<Enemy*> enemies;
  for (const auto& c : cases) enemies.push_back(&MakeEnemy(c.at, 1000));
  Blast({0, 0}, 100, 3, 50);
  PhysicsFrames(1);
  for (size_t i = 0; i < enemies.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(enemies[i]->curHP, cases[i].hpAfter, 1e-3f);
    // One step of the continuous force on mass 1 without damping: velocity = force x step.
    const Vector2 v = enemies[i]->Body->velocity() / Time::StepSeconds();
    EXPECT_NEAR(v.Length(), cases[i].push, 1e-2f);
    if (cases[i].push > 0) {
      EXPECT_NEAR(Vector2::Dot(v.Normalized(), cases[i].at.Normalized()), 1.0f, 1e-4f);
    }
  }
}

TEST_F(CombatTest, TheBlastLowersOnlyThePlayersMaximumWithinATenthOfItsRadius) {
  const struct {
    float distance;
    float hpLoss;
  } cases[] = {{0.0f, 10.0f}, {0.1f, 100 * 0.2f / 3}, {0.29f, 100 * 0.01f / 3}, {0.3f, 0.0f}, {1.0f, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distance);
    world().LoadSceneNow(1);
    MakePlayer({c.distance, 0});
    ThePlayer().HP = 150;
    ThePlayer().curHP = 145;
    Blast({0, 0}, 100, 3, 50);
    Frames(1);
    EXPECT_NEAR(ThePlayer().HP, 150 - c.hpLoss, 1e-4f);
    // Current health drops only when it was above the new maximum; nothing is pushed.
    EXPECT_NEAR(ThePlayer().curHP, std::min(145.0f + 1.0f / 60.0f, ThePlayer().HP), 1e-3f);
    Frames(30);
    EXPECT_NEAR(ThePlayer().HP, 150 - c.hpLoss, 1e-4f) << "nothing restores the maximum";
  }
}

TEST_F(CombatTest, ABlastKillCountsAndPaysOnceEvenWhenDetectionIsOff) {
  Game().enemies.playerDetected = false;
  MakeEnemy({0.5f, 0}, 40);
  Blast({0, 0}, 100, 3, 0);
  Blast({0, 0.2f}, 100, 3, 0);  // a second blast in the same frame finds it dying
  Frames(1);
  EXPECT_EQ(Game().finish.currentKills, 1);
  EXPECT_EQ(Game().mainMenu.MONEY, 15);
  EXPECT_EQ(Count("Enemy"), 0);
  EXPECT_EQ(Count("Corpse"), 1);
}

TEST_F(CombatTest, DeathCountsTheKillOnceHoweverOftenItIsCalled) {
  Enemy& enemy = MakeEnemy({0, 0}, 40);
  enemy.Death();
  EXPECT_FALSE(enemy.dead()) << "alive while health is left";
  enemy.curHP = 0;
  enemy.Death();
  enemy.Death();
  EXPECT_TRUE(enemy.gameObject().IsDestroying());
  EXPECT_EQ(Game().finish.currentKills, 1);
  EXPECT_EQ(Game().mainMenu.MONEY, 15);
  EXPECT_EQ(Count("Corpse"), 1);
  Frames(1);  // its own tick would call it again: it is marked and gets none
  EXPECT_EQ(Game().finish.currentKills, 1);
}

TEST_F(CombatTest, ABlastRecoloursTheHealthMarker) {
  const struct {
    float hp;
    Color color;
  } cases[] = {{100, {0, 1, 0, 0}},       {75, {0.5f, 1, 0, 0.25f}}, {50, {1, 1, 0, 0.5f}},
               {25, {1, 0.5f, 0, 0.75f}}, {0, {1, 0, 0, 1}},         {-80, {1, 0, 0, 1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hp);
    Enemy& enemy = MakeEnemy({0, 0}, 100);
    enemy.curHP = c.hp;
    enemy.HPcolor();
    const Color got = enemy.HPMarker->color;
    EXPECT_NEAR(got.r, c.color.r, 1e-5f);
    EXPECT_NEAR(got.g, c.color.g, 1e-5f);
    EXPECT_NEAR(got.b, c.color.b, 1e-5f);
    EXPECT_NEAR(got.a, c.color.a, 1e-5f);
    world().Destroy(&enemy.gameObject());
  }
}

TEST_F(CombatTest, ABlastTemplateWithoutAnExplosionIsReportedAndNothingIsRemoved) {
  Bullet& rocket = MakeBullet({0, 0}, 0, [&](Bullet& b) {
    b.explosionRange = 2;
    b.Explosion = Named("Dud");
  });
  rocket.EXPLOSION();
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "has no Explosion component"));
  EXPECT_FALSE(rocket.gameObject().IsDestroying());
  Bullet& unset = MakeBullet({0, 0}, 0, [](Bullet& b) { b.explosionRange = 2; });
  unset.EXPLOSION();
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Explosion is not set"));
  EXPECT_FALSE(unset.gameObject().IsDestroying());
}

}  // namespace shamble::test
