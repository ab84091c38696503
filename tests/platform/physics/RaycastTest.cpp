#include <cmath>

#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "support/Need.h"

namespace shamble::test {

namespace {

constexpr int kWallLayer = 0;
constexpr int kIgnoreRaycastLayer = 2;
constexpr int kEnemyLayer = 9;
constexpr int kPlayerLayer = 10;
constexpr uint32_t kWallsAndEnemies = (1u << kWallLayer) | (1u << kEnemyLayer);

}  // namespace

// Along +x from the origin: a trigger at 1, an "See Through" box at 1.5, a wall at 2, an
// enemy at 4, the player at 6 (made farthest first, so creation order cannot pick the winner).
class RaycastTest : public PhysicsTest {
 protected:
  RaycastTest() {
    Wall("Player", {6, 0}, {0.2f, 0.2f}, kPlayerLayer);
    Wall("Enemy", {4, 0}, {0.2f, 0.2f}, kEnemyLayer);
    Wall("Wall", {2, 0}, {0.2f, 0.2f}, kWallLayer);
    Wall("Hidden", {1.5f, 0}, {0.2f, 0.2f}, kIgnoreRaycastLayer);
    Need<BoxCollider>(Wall("Zone", {1, 0}, {0.2f, 0.2f}, kWallLayer)).SetIsTrigger(true);
    Frames(2);
  }
  std::string FirstHit(Vector2 origin, float length, uint32_t mask) {
    std::optional<RayHit> hit = physics.CastRay(origin, {1, 0}, length, mask);
    return hit ? hit->gameObject->name() : "";
  }
};

TEST_F(RaycastTest, TheMaskSelectsWhatIsHitAndTheNearestHitWins) {
  struct Case {
    uint32_t mask;
    const char* expected;
  };
  // The trigger at 1 is on the wall layer and nearer than the wall, yet "Wall" is expected: rays
  // pass through triggers. Layer 20 holds no box.
  const Case cases[] = {
      {kWallsAndEnemies, "Wall"},  // the wall stands first
      {(1u << kWallLayer) | (1u << kPlayerLayer), "Wall"},
      {1u << kEnemyLayer, "Enemy"},  // walls left out: the enemy
      {(1u << kPlayerLayer) | (1u << kEnemyLayer), "Enemy"},
      {1u << kPlayerLayer, "Player"},
      {1u << kIgnoreRaycastLayer, "Hidden"},  // only the default mask leaves it out
      {PhysicsWorld::kUseDefaultMask, "Wall"},
      {1u << 20, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    EXPECT_EQ(FirstHit({0, 0}, PhysicsWorld::kInfinity, c.mask), c.expected);
  }
}

TEST_F(RaycastTest, AHitReportsPointDistanceAndFractionAndAShortRayMisses) {
  std::optional<RayHit> hit = physics.CastRay({0, 0}, {2, 0}, 8.0f, 1u << kWallLayer);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.x, 1.9f, 1e-4f);
  EXPECT_NEAR(hit->distance, 1.9f, 1e-4f);
  EXPECT_NEAR(hit->fraction, 1.9f / 8.0f, 1e-5f);
  EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);
  EXPECT_EQ(hit->collider, hit->gameObject->Get<BoxCollider>());

  EXPECT_EQ(FirstHit({0, 0}, 1.85f, 1u << kWallLayer), "");
  EXPECT_EQ(FirstHit({0, 0}, 1.95f, 1u << kWallLayer), "Wall");
}

TEST_F(RaycastTest, ARayStartingInsideAShapeDoesNotReportIt) {
  // The ray starts at the wall's centre with every layer in the mask; the next box ahead is the
  // enemy at 4.
  EXPECT_EQ(FirstHit({2, 0}, 10.0f, 0xFFFFFFFFu), "Enemy");
}

TEST_F(RaycastTest, DisabledCollidersAndInactiveObjectsAreNotHit) {
  Need<BoxCollider>(world().Find("Wall")).SetEnabled(false);
  EXPECT_EQ(FirstHit({0, 0}, 10.0f, kWallsAndEnemies), "Enemy");
  world().Find("Enemy")->SetActive(false);
  EXPECT_EQ(FirstHit({0, 0}, 10.0f, kWallsAndEnemies), "");
  Need<BoxCollider>(world().Find("Wall")).SetEnabled(true);
  EXPECT_EQ(FirstHit({0, 0}, 10.0f, kWallsAndEnemies), "Wall");
}

// Far out a short ray's end rounds back to its start; neither walk may meet a ray without a
// length (the tree asserts on one), and a ray from a place that is not a number sees nothing.
TEST_F(RaycastTest, ARayThatRoundsToAPointSeesNothing) {
  const struct {
    Vector2 origin;
    float length;
  } rays[] = {{{2e8f, 2e8f}, 0.5f},
              {{1e9f, -1e9f}, 10.0f},
              {{1e15f, 1e15f}, 1.0f},
              {{0.0f, std::nanf("")}, 1.0f},
              {{3e38f, 0.0f}, PhysicsWorld::kInfinity}};
  for (const bool indexed : {false, true}) {
    physics.SetIndexedRays(indexed);
    for (const auto& ray : rays) {
      SCOPED_TRACE(testing::Message() << ray.origin.x << ", " << ray.origin.y << " indexed " << indexed);
      EXPECT_FALSE(physics.CastRay(ray.origin, {1.0f, 0.0f}, ray.length, 1u << kEnemyLayer));
    }
  }
}

}  // namespace shamble::test
