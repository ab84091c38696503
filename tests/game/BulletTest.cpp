/*
 * Sets projectiles and mines going in a simulated world and checks how they end: by lifetime, at a
 * wall, on an enemy, on the player, or not at all. The CombatTest helpers build the pieces, and
 * where movement matters the test steps frames at 60 a second. Effects come from named templates,
 * so counting objects by name shows what was created. An object that may vanish is followed
 * through a Ref, which reads null afterwards.
 */
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "support/Need.h"
#include "world/Mine.h"

namespace shamble::test {

TEST_F(CombatTest, AProjectileFliesAlongItsHeadingAndGoesAfterItsLifetime) {
  Bullet& bullet = MakeBullet({1, 1}, 90, [](Bullet& b) {
    b.speed = 3;
    b.lifetime = 0.5f;
  });
  Ref<GameObject> object = &bullet.gameObject();
  // 15 frames are a quarter of a second, so speed 3 along a 90 degree heading moves it 0.75, from
  // y = 1 to 1.75. The next 15 complete the lifetime of 0.5.
  Frames(15);
  EXPECT_NEAR(object->transform().position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(object->transform().position().y, 1.0f + 3.0f * 15 / 60, 1e-3f);
  EXPECT_FALSE(Need<Body>(object).velocity().Length() > 0) << "no velocity of its own";
  Frames(15);
  EXPECT_FALSE(object.Get()) << "removed once its lifetime is over";
}

// A wall always leaves one spark where the projectile was; an explosive one also leaves one
// blast, turned the inverse way.
TEST_F(CombatTest, AWallEndsEveryProjectileAndAnExplosiveOneBlowsUp) {
  for (float range : {0.0f, 1.5f}) {
    SCOPED_TRACE(range);
    world().LoadSceneNow(1);
    MakeWall({3, 0}, {1, 4});
    const TemplateRef spark = Named("Spark");
    const TemplateRef blast = Named("Blast", [](GameObject& root) { root.Add<Explosion>(); });
    Bullet& bullet = MakeBullet({0, 0}, 30, [&](Bullet& b) {
      b.speed = 6;
      b.damage = 80;
      b.repulsion = 5;
      b.explosionRange = range;
      b.DestroyParticle = spark;
      b.Explosion = blast;
    });
    // MakeBullet has already turned it to 30 degrees; heading 0 sends it straight along x. The
    // wall's near face is at 3 - 0.5 = 2.5, about 25 frames away at speed 6.
    bullet.transform().SetEulerZ(0);
    Ref<GameObject> object = &bullet.gameObject();
    Frames(40);
    EXPECT_FALSE(object.Get());
    EXPECT_EQ(Count("Spark"), 1);
    EXPECT_EQ(Count("Blast"), range > 0 ? 1 : 0);
    for (const auto& o : world().objects()) {
      if (o->name().rfind("Spark", 0) == 0) {
        EXPECT_NEAR(o->transform().position().x, 2.5f, 0.15f);
        EXPECT_EQ(o->transform().eulerZ(), 0.0f);
      }
      if (o->name().rfind("Blast", 0) == 0 && !o->IsDestroying()) {
        const Explosion* e = o->Get<Explosion>();
        EXPECT_EQ(e->damage, 80.0f);
        EXPECT_EQ(e->explosionRange, range);
        EXPECT_EQ(e->repulsion, 5.0f);
      }
    }
  }
}

// A heading of 30 gives a blast at -30, which reads back as 330, and the depth of 0.4 is dropped
// to 0. No frame runs, so flight cannot shift the position.
TEST_F(CombatTest, TheBlastOfAProjectileTakesTheInverseOfItsHeading) {
  const TemplateRef blast = Named("Blast", [](GameObject& root) { root.Add<Explosion>(); });
  Bullet& bullet = MakeBullet({2, -1}, 30, [&](Bullet& b) {
    b.explosionRange = 1;
    b.Explosion = blast;
  });
  bullet.transform().SetPosition({2, -1, 0.4f});
  bullet.EXPLOSION();
  EXPECT_TRUE(bullet.gameObject().IsDestroying());
  GameObject* made = nullptr;
  for (const auto& o : world().objects()) {
    if (o->name().rfind("Blast", 0) == 0) made = o.get();
  }
  ASSERT_TRUE(made);
  EXPECT_NEAR(made->transform().eulerZ(), 330.0f, 1e-3f);
  EXPECT_EQ(made->transform().position(), Vector3(2, -1, 0));
}

// The enemy's own rule ignores explosive projectiles: it takes the blast's damage only.
TEST_F(CombatTest, AnExplosiveProjectileDetonatesOnAnEnemyThatTakesBlastDamageOnly) {
  Enemy& enemy = MakeEnemy({2, 0}, 500);
  const TemplateRef blast = Named("Blast", [](GameObject& root) { root.Add<Explosion>(); });
  Bullet& rocket = MakeBullet({0, 0}, 0, [&](Bullet& b) {
    b.speed = 5;
    b.damage = 285;
    b.explosionRange = 1.4f;
    b.Explosion = blast;
  });
  Ref<GameObject> object = &rocket.gameObject();
  float contactX = 0;
  // Saves the position before each frame, because the object cannot be asked once the frame that
  // removes it has run.
  for (int i = 0; i < 60 && object.Get(); ++i) {
    contactX = object->transform().position().x;
    Frames(1);
  }
  EXPECT_FALSE(object.Get());
  EXPECT_EQ(Count("Blast"), 1);
  EXPECT_EQ(Count("Burst") + Count("Small") + Count("Large"), 0) << "no hit of its own";
  // The blast stood where the projectile first touched the enemy's circle.
  const float d = 2.0f - contactX;
  // The circles touch at 0.3 + 0.05 = 0.35, give or take a frame's step of 0.08. Damage falls
  // linearly to zero at the range: d = 0.35 costs 285 * 1.05 / 1.4 = 213.75.
  EXPECT_GT(d, 0.2f);
  EXPECT_LT(d, 0.45f);
  EXPECT_NEAR(enemy.curHP, 500 - 285 * (1.4f - d) / 1.4f, 1e-2f);
}

// Calls the handler directly, with the objects far apart and no frame run, so the tag decides. The
// fixture's layer rules, which keep bullets and the player from meeting, play no part.
TEST_F(CombatTest, ThePlayerEndsAProjectileAndOtherTagsDoNot) {
  const struct {
    const char* tag;
    bool ends;
  } cases[] = {
      {"Player", true}, {"Bonus", false}, {"Trigger", false}, {"Bullet", false}, {"Untagged", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    Bullet& bullet = MakeBullet({5, 5}, 0);
    GameObject& other = Thing("Other", c.tag, true, {-5, -5});
    bullet.OnOverlapBegin(Need<Collider>(other));
    EXPECT_EQ(bullet.gameObject().IsDestroying(), c.ends);
    world().Destroy(&other);
  }
}

TEST_F(CombatTest, AMineGoesOffUnderAnEnemyOnlyAndARangeOfZeroLeavesItInert) {
  for (float range : {0.0f, 2.0f}) {
    SCOPED_TRACE(range);
    world().LoadSceneNow(1);
    MakePlayer({0, 0});
    const TemplateRef blast = Named("Blast", [](GameObject& root) { root.Add<Explosion>(); });
    GameObject& mineObject = Make("Mine",
                                  [&](GameObject& root) {
                                    root.SetLayer(kBulletLayer);
                                    root.Add<Body>().SetMovedByPosition(true);
                                    CircleCollider& circle = root.Add<CircleCollider>();
                                    circle.SetRadius(0.2f);
                                    circle.SetIsTrigger(true);
                                    Mine& mine = root.Add<Mine>();
                                    mine.damage = 150;
                                    mine.explosionRange = range;
                                    mine.repulsion = 10;
                                    mine.Explosion = blast;
                                  },
                                  {0, 0.1f});
    mineObject.transform().SetEulerZ(45);
    Ref<GameObject> mine = &mineObject;
    Frames(10);  // the player stands on it
    ASSERT_TRUE(mine.Get());
    EXPECT_EQ(Count("Blast"), 0);
    Enemy& enemy = MakeEnemy({1.5f, 0.1f}, 100);
    // The circles meet at 0.3 + 0.2 = 0.5 between centres, so at 3 units a second the enemy has 1
    // unit to cover, about 20 of the 30 frames.
    enemy.Body->SetVelocity({-3, 0});
    const Ref<Enemy> walker = &enemy;
    Frames(30);
    EXPECT_EQ(mine.Get() != nullptr, range == 0);
    EXPECT_EQ(Count("Blast"), range > 0 ? 1 : 0);
    // The blast met it about half a unit from the mine: three quarters of 150 kill it.
    if (range > 0) {
      EXPECT_FALSE(walker.Get());
    } else {
      ASSERT_TRUE(walker.Get());
      EXPECT_EQ(walker->curHP, 100.0f);
    }
  }
}

}  // namespace shamble::test
