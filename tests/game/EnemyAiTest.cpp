#include <gtest/gtest.h>

#include <set>

#include "CombatFixture.h"
#include "platform/core/Random.h"
#include "platform/input/ScriptedInput.h"
#include "state/GameManagerState.h"
#include "state/GameState.h"
#include "support/Need.h"

namespace shamble::test {

TEST_F(CombatTest, HealthIsScaledByTheDifficultyAtCreation) {
  const struct {
    Difficulty difficulty;
    float hp;
  } cases[] = {{Difficulty::Easy, 75},
               {Difficulty::Normal, 100},
               {Difficulty::Hard, 150},
               {static_cast<Difficulty>(7), 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.difficulty));
    Game().gameManager.CurrentDifficulty = c.difficulty;
    Enemy& enemy = MakeEnemy({0, 0}, 100);
    EXPECT_FLOAT_EQ(enemy.HP, c.hp);
    EXPECT_FLOAT_EQ(enemy.curHP, c.hp);
    world().Destroy(&enemy.gameObject());
  }
}

// Bleeding 9 drains health at its own rate and fades by 1 a second; at 5 it stops hurting and
// the marker hides.
TEST_F(CombatTest, HeavyBleedingDrainsUntilItFallsToHalfItsCap) {
  Enemy& enemy = MakeEnemy({0, 0}, 100);
  Bullet& bullet = MakeBullet({0, 0}, 0, [](Bullet& b) {
    b.damage = 30;
    b.bleeding = 3;
  });
  enemy.OnOverlapBegin(Need<Collider>(bullet));
  ASSERT_FLOAT_EQ(enemy.bleeding(), 9.0f);
  Frames(1);
  EXPECT_TRUE(enemy.BleedMarker->ownActive());
  EXPECT_GT(enemy.HPMarker->color.a, 0.3f) << "recoloured while bleeding";
  Frames(60 * 4 - 1);  // bleeding 9 -> 5: the health lost is the area under it, 4 x 7
  EXPECT_NEAR(enemy.bleeding(), 5.0f, 1e-3f);
  EXPECT_NEAR(enemy.curHP, 70.0f - 28.0f, 0.2f);
  Frames(2);
  const float hp = enemy.curHP;
  EXPECT_FALSE(enemy.BleedMarker->ownActive());
  Frames(120);
  EXPECT_EQ(enemy.curHP, hp);
  EXPECT_NEAR(enemy.bleeding(), 3.0f, 0.05f) << "still fading, harmless";
}

TEST_F(CombatTest, PressingVOnceWithTwoEnemiesSwitchesDetectionOffOnce) {
  MakeEnemy({3, 3}, 100);
  MakeEnemy({-3, 3}, 100);
  // Down in frame 0, held to frame 2, down again in frame 12.
  auto script = ScriptedInput::FromText(R"({"version": 1, "events": [
      {"t": 0, "key": "V", "down": true}, {"t": 0.05, "key": "V", "down": false},
      {"t": 0.2, "key": "V", "down": true}]})",
                                        "v.json");
  ASSERT_TRUE(script);
  engine->SetInputSource(script.get());
  Frames(1);
  EXPECT_FALSE(Game().enemies.playerDetected);
  Frames(11);
  EXPECT_FALSE(Game().enemies.playerDetected) << "held or not, one press flips once";
  Frames(1);
  EXPECT_TRUE(Game().enemies.playerDetected);
  engine->SetInputSource(nullptr);
}

// Seen at full health the chase (Speed) and follow (0.5 Speed) forces act together; at half
// health the chase halves. Mass 1 without damping: one tick's velocity is force x step.
TEST_F(CombatTest, TheChaseShrinksWithHealthAndTheEnemyTurnsToThePlayer) {
  const struct {
    float health;
    float force;
  } cases[] = {{100, 3}, {50, 2}, {0.0001f, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.health);
    world().LoadSceneNow(1);
    MakePlayer({3, 4});
    Enemy& enemy = MakeEnemy({0, 0}, 100);
    enemy.curHP = c.health;
    Frames(1);  // the player stores its position, the enemy looks
    Frames(2);
    EXPECT_TRUE(enemy.following());
    EXPECT_EQ(enemy.lastSeenPlayer(), Vector2(3, 4));
    EXPECT_NEAR(enemy.transform().eulerZ(), std::atan2(4.0f, 3.0f) * kRadToDeg, 1e-3f);
    const Vector2 before = enemy.Body->velocity();
    PhysicsFrames(1);
    const Vector2 gained = (enemy.Body->velocity() - before) / Time::StepSeconds();
    // Two ticks may fall in those frames; per tick it is the expected force along the heading.
    const float ticks = std::round(gained.Length() / (c.force * enemy.Speed / 2));
    EXPECT_GE(ticks, 1.0f);
    EXPECT_NEAR(gained.Length() / ticks, c.force * enemy.Speed / 2, 1e-3f);
    EXPECT_NEAR(Vector2::Dot(gained.Normalized(), Vector2(0.6f, 0.8f)), 1.0f, 1e-4f);
  }
}

// Out of sight it walks on at half Speed towards the last seen place and stops pushing within
// 0.1 of it; behind a wall it turns to that place.
TEST_F(CombatTest, ASearchingEnemyHeadsForTheLastSeenPlaceAndArrives) {
  MakePlayer({2, 0});
  Enemy& enemy = MakeEnemy({0, 0}, 100);
  enemy.Body->SetLinearDamping(4);
  Frames(3);
  ASSERT_TRUE(enemy.following());
  // The player vanishes behind a wall, far away.
  world().FindTagged("Player")->transform().SetPosition({2, 6});
  MakeWall({1.5f, 3}, {6, 0.4f});
  Frames(1);
  ASSERT_TRUE(enemy.sightHit());
  EXPECT_TRUE(enemy.sightHit()->HasTag("Wall"));
  EXPECT_NEAR(enemy.lastSeenPlayer().x, 2.0f, 0.2f);
  int frames = 0;
  while (enemy.following() && frames < 600) {
    Frames(1);
    ++frames;
  }
  EXPECT_FALSE(enemy.following());
  EXPECT_LE(Vector2::Distance(enemy.transform().position().XY(), enemy.lastSeenPlayer()), 0.1f + 0.05f);
  // Searching it is driven by 0.5 x Speed only: terminal speed 0.5 x 2 / (1 x 4) = 0.25.
  EXPECT_GT(frames, 0.9f / 0.25f * 60 * 0.9f);
  const Vector2 at = enemy.transform().position().XY();
  Frames(120);
  EXPECT_LT(Vector2::Distance(enemy.transform().position().XY(), at), 0.1f) << "no more pushing";
}

TEST_F(CombatTest, ARiflemanFiresEveryRateOfFireReloadsAfterFiveAndDeviatesByMinusTwoToOne) {
  const TemplateRef shot = Named("EnBul 1");
  MakePlayer({4, 0});
  Enemy& enemy = MakeEnemy({0, 0}, 100, [&](GameObject& root, Enemy& e) {
    e.rifleman = true;
    e.bullet = shot;
    e.shoot = SoundRef{"enemy_shoot"};
    GameObject& muzzle = world().CreateObject("Muzzle", &root.transform());
    muzzle.transform().SetLocalPosition({0.4f, 0, 0});
    e.ShootPoint = &muzzle;
  });
  enemy.Body->SetType(BodyType::Static);  // stays put, so the cadence alone is measured
  std::vector<double> times;
  std::set<int> deviations;
  int last = 0;
  for (int frame = 0; frame < 60 * 30; ++frame) {
    Frames(1);
    const int now = Count("EnBul 1");
    ASSERT_LE(now - last, 1);
    if (now == last) continue;
    last = now;
    times.push_back(frame / 60.0);
    const GameObject* newest = nullptr;
    for (const auto& o : world().objects()) {
      if (o->name().rfind("EnBul 1", 0) == 0) newest = o.get();
    }
    EXPECT_NEAR(newest->transform().position().x, 0.4f, 1e-4f) << "from the muzzle";
    float d = newest->transform().eulerZ() - enemy.transform().eulerZ();
    if (d > 180) d -= 360;
    deviations.insert(static_cast<int>(std::lround(d)));
  }
  // Shots 0.5 s apart, five of them, then a second of reload: five shots every three seconds.
  ASSERT_EQ(times.size(), 50u);
  for (size_t i = 1; i < times.size(); ++i) {
    EXPECT_NEAR(times[i] - times[i - 1], i % 5 == 0 ? 1.0 : 0.5, 1.5 / 60) << i;
  }
  EXPECT_EQ(deviations, (std::set<int>{-2, -1, 0, 1}));
  EXPECT_EQ(Need<SoundSource>(enemy).oneShots().empty(), false);
}

}  // namespace shamble::test
