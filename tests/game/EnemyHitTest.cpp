/*
 * Checks what a projectile does to an enemy and what an enemy's touch does to the player. Some
 * tests call the overlap handler directly, so its effects can be read before any tick changes
 * them; others let physics bring the bodies together over many frames. Kills and the detection
 * switch live in the shared game state rather than in the scene, so they carry over from one scene
 * load to the next unless a test sets them.
 */
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "state/FinishState.h"
#include "state/GameManagerState.h"
#include "state/GameState.h"
#include "support/Need.h"

namespace shamble::test {

// Projectile hits, called as the contact would: damage, bleeding, pass-through, decals.
TEST_F(CombatTest, AHitTakesDamageAddsBleedingOrPassesOnWithWhatIsLeft) {
  // Expected bleeding is damage x 0.1 x the projectile's factor: 30 x 0.1 x 2 = 6, while 30 x 0.1
  // x 50 = 150 stops at the cap. A projectile that is absorbed keeps its damage value; only one
  // that exceeds the enemy's health is reduced, 30 - 20 = 10. The decal goes by what is left after
  // that, not by the initial damage.
  const struct {
    float hp, damage, bleeding;
    float hpAfter, bleedingAfter, damageLeft;
    bool removed;
    const char* decal;
  } cases[] = {
      {100, 30, 2, 70, 6, 30, true, "Large"},  // 30 >= 20: the large decal
      {100, 10, 1, 90, 1, 10, true, "Small"},
      {100, 30, 50, 70, 10, 30, true, "Large"},  // bleeding is capped at 10
      {20, 30, 2, 0, 0, 10, false, "Small"},     // flies on with 10: the small decal, no bleeding
      {20, 20, 2, 0, 4, 20, true, "Large"},      // an exact kill ends the projectile
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hp << " vs " << c.damage);
    // The reload drops the previous case's enemy and decals, so the counts below see this case
    // alone.
    world().LoadSceneNow(1);
    Enemy& enemy = MakeEnemy({0, 0}, c.hp);
    Bullet& bullet = MakeBullet({-0.3f, 0.1f}, 20, [&](Bullet& b) {
      b.damage = c.damage;
      b.bleeding = c.bleeding;
      b.repulsion = 7;
    });
    enemy.OnOverlapBegin(Need<Collider>(bullet));
    EXPECT_FLOAT_EQ(enemy.curHP, c.hpAfter);
    EXPECT_FLOAT_EQ(enemy.bleeding(), c.bleedingAfter);
    EXPECT_FLOAT_EQ(bullet.damage, c.damageLeft);
    EXPECT_EQ(bullet.gameObject().IsDestroying(), c.removed);
    EXPECT_EQ(Count("Burst"), 1);
    EXPECT_EQ(Count(c.decal), 1);
    EXPECT_EQ(Count("Small") + Count("Large"), 1);
    EXPECT_FALSE(enemy.gameObject().IsDestroying()) << "it dies on its own next tick";
    // A killed enemy is gone after the next physics frame, so from here on it is reached through a
    // Ref that can turn empty, not through the plain reference.
    const Ref<Enemy> hit = &enemy;
    PhysicsFrames(1);
    if (c.hpAfter <= 0) {
      EXPECT_FALSE(hit.Get());
      EXPECT_EQ(Game().finish.currentKills, 1);
    } else {
      ASSERT_TRUE(hit.Get());
      // Pushed along the projectile's path with its repulsion: one step on mass 1.
      const Vector2 v = hit->Body->velocity() / Time::StepSeconds();
      // The projectile was made at 20 degrees, so a push of 7 splits into about 6.58 along x and
      // 2.39 along y.
      EXPECT_NEAR(v.x, 7 * std::cos(20 * kDegToRad), 1e-2f);
      EXPECT_NEAR(v.y, 7 * std::sin(20 * kDegToRad), 1e-2f);
    }
    // The kill count is game state that the reload does not reset, and the next killing case
    // expects exactly 1.
    Game().finish.currentKills = 0;
  }
}

TEST_F(CombatTest, DecalsAndTheBurstFaceBackAlongThePath) {
  Enemy& enemy = MakeEnemy({0, 0}, 100);
  Bullet& bullet = MakeBullet({-0.3f, 0.1f}, 20, [](Bullet& b) { b.damage = 30; });
  // The depth of 0.5 is there to show that the effects take x and y from the projectile but lie at
  // z 0.
  bullet.transform().SetPosition({-0.3f, 0.1f, 0.5f});
  enemy.OnOverlapBegin(Need<Collider>(bullet));
  for (const auto& o : world().objects()) {
    const std::string& name = o->name();
    if (name.rfind("Burst", 0) == 0) {
      // Back along the path is 20 + 180 = 200 degrees.
      EXPECT_NEAR(o->transform().eulerZ(), 200.0f, 1e-3f);
    }
    if (name.rfind("Large", 0) == 0) {
      // The large decal is allowed a spread around 200 degrees, from 15 below to 14 above.
      EXPECT_GE(o->transform().eulerZ(), 185.0f - 1e-3f);
      EXPECT_LE(o->transform().eulerZ(), 214.0f + 1e-3f);
    }
    if (name.rfind("Burst", 0) == 0 || name.rfind("Large", 0) == 0) {
      EXPECT_EQ(o->transform().position(), Vector3(-0.3f, 0.1f, 0.0f));
    }
  }
}

// Through the physics: a shot of 30 kills the first enemy (20) and hurts the second with 10.
TEST_F(CombatTest, AProjectilePassesThroughAKillWithTheDamageLeftOver) {
  const Ref<Enemy> first = &MakeEnemy({2, 0}, 20);
  Enemy& second = MakeEnemy({3.5f, 0}, 100);
  Bullet& bullet = MakeBullet({0, 0}, 0, [](Bullet& b) {
    b.damage = 30;
    b.speed = 6;
    b.bleeding = 1;
  });
  const Ref<GameObject> shot = &bullet.gameObject();
  Frames(60);
  EXPECT_FALSE(first.Get());
  EXPECT_FALSE(shot.Get()) << "the second enemy's rule removed it";
  EXPECT_FLOAT_EQ(second.curHP, 90);
  EXPECT_GT(second.bleeding(), 0.0f);  // 10 x 0.1 x 1, fading since
  EXPECT_LT(second.bleeding(), 1.0f);
  EXPECT_EQ(Game().finish.currentKills, 1);
  // Both hits leave a small decal: the first is judged by the 10 left after the kill, the second
  // by the same 10 as its damage, and both are under 20.
  EXPECT_EQ(Count("Small"), 2);
}

TEST_F(CombatTest, WithDetectionOffProjectilesPassAndNothingMovesBleedsOrHurts) {
  MakePlayer({0, 0});
  Enemy& watcher = MakeEnemy({2, 0}, 100);
  Enemy& toucher = MakeEnemy({0, 0.59f}, 100);
  Bullet& first = MakeBullet({2, 0}, 0, [](Bullet& b) {
    b.damage = 30;
    b.bleeding = 3;
  });
  // This hit has to come before detection is switched off, as later ones pass through; it leaves
  // 30 x 0.1 x 3 = 9 bleeding, which must then neither fade nor hurt.
  watcher.OnOverlapBegin(Need<Collider>(first));
  ASSERT_FLOAT_EQ(watcher.bleeding(), 9.0f);
  Game().enemies.playerDetected = false;
  Bullet& second = MakeBullet({2, 0}, 0, [](Bullet& b) { b.damage = 30; });
  watcher.OnOverlapBegin(Need<Collider>(second));
  EXPECT_FALSE(second.gameObject().IsDestroying()) << "it passes";
  world().Destroy(&second.gameObject());
  const Vector3 start = watcher.transform().position();
  ThePlayer().curHP = 100;
  // Sixty frames make one second, in which regeneration adds 1 to the player's 100.
  for (int i = 0; i < 60; ++i) {
    toucher.Body->AddForce({0, -5});
    Frames(1);
  }
  EXPECT_EQ(watcher.transform().position(), start);
  EXPECT_FALSE(watcher.following());
  EXPECT_FLOAT_EQ(watcher.curHP, 70.0f) << "no bleeding";
  EXPECT_FLOAT_EQ(watcher.bleeding(), 9.0f);
  EXPECT_NEAR(ThePlayer().curHP, 101.0f, 1e-3f) << "touching costs nothing, regeneration runs";
}

TEST_F(CombatTest, TouchingThePlayerCostsTheMultiplierOnEveryPhysicsTick) {
  const struct {
    Difficulty difficulty;
    float multiplier;
  } cases[] = {{Difficulty::Easy, 0.75f}, {Difficulty::Normal, 1.0f}, {Difficulty::Hard, 1.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.difficulty));
    world().LoadSceneNow(1);
    Game().gameManager.CurrentDifficulty = c.difficulty;
    Game().gameManager.DamageMultiplier = c.multiplier;
    MakePlayer({0, 0});
    // Pressed against the player by an outside force, so the contact lasts.
    Enemy& enemy = MakeEnemy({0.59f, 0}, 100);
    ThePlayer().curHP = 150;
    ThePlayer().delayTimer = 0;
    int touching = 0;
    for (int i = 0; i < 60; ++i) {
      enemy.Body->AddForce({-5, 0});
      const float before = ThePlayer().curHP;
      Frames(1);
      if (ThePlayer().curHP < before) {
        // Dividing the drop by the multiplier gives the number of charges in this frame, so two
        // ticks in one frame would count as 2. Frames without a physics tick show no drop and are
        // skipped.
        touching += static_cast<int>(std::lround((before - ThePlayer().curHP) / c.multiplier));
        // The touch sets the pause to its full length in the physics phase, and the player's own
        // update then takes off one frame of 1/60 s.
        EXPECT_NEAR(ThePlayer().delayTimer, ThePlayer().delay - 1.0f / 60.0f, 1e-5f) << "the pause is set";
      }
    }
    EXPECT_EQ(touching, 50) << "one charge per physics tick at 50 Hz";
    // The exact total also shows that no health came back between charges; on Hard it is 150 - 75
    // = 75.
    EXPECT_NEAR(ThePlayer().curHP, 150 - 50 * c.multiplier, 1e-3f);
  }
}

}  // namespace shamble::test
