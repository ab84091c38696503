#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "support/Need.h"

namespace shamble::test {

namespace {

constexpr int kOtherLayer = 9;

}  // namespace

// A box 2 wide at (4, 0), a ball of radius 0.5 at (0, 3), a trigger box at (-3, 0) and a box on
// another layer at (0, -3).
class OverlapTest : public PhysicsTest {
 protected:
  OverlapTest() {
    Wall("Box", {4, 0}, {2, 2});
    Ball("Ball", {0, 3}, 0.5f);
    Need<BoxCollider>(Wall("Zone", {-3, 0}, {1, 1})).SetIsTrigger(true);
    Wall("Other", {0, -3}, {1, 1}, kOtherLayer);
    Frames(2);
  }

  std::vector<std::string> Names(Vector2 center, float radius,
                                 uint32_t mask = PhysicsWorld::kUseDefaultMask) {
    std::vector<std::string> names;
    for (Collider* c : physics.CollidersInCircle(center, radius, mask))
      names.push_back(c->gameObject().name());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(OverlapTest, FindsTheShapesTheCircleTouchesOnTheMask) {
  struct Case {
    Vector2 center;
    float radius;
    uint32_t mask;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {{0, 0},
       2.9f,
       PhysicsWorld::kUseDefaultMask,
       {"Ball", "Other", "Zone"}},  // the box's edge at 3 is out of reach
      {{0, 0}, 3.1f, PhysicsWorld::kUseDefaultMask, {"Ball", "Box", "Other", "Zone"}},
      {{0, 0}, 3.1f, 1u, {"Ball", "Box", "Zone"}},
      {{0, 0}, 3.1f, 1u << kOtherLayer, {"Other"}},
      {{0, 0}, 2.0f, PhysicsWorld::kUseDefaultMask, {}},
      // The box's corner (3, 1) lies 1.41 from (2, 2): inside its bounding square, outside the circle.
      {{2, 2}, 1.3f, 1u, {}},
      {{2, 2}, 1.5f, 1u, {"Box"}},
      {{4, 0}, 0.0f, 1u, {"Box"}},  // a point inside
      {{4, 0}, -1.0f, 1u, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.center.x << "," << c.center.y << " r " << c.radius);
    EXPECT_EQ(Names(c.center, c.radius, c.mask), c.expected);
  }
}

TEST_F(OverlapTest, DisabledInactiveAndMovedCollidersAreSeenAsThePhysicsHasThem) {
  Need<BoxCollider>(world().Find("Box")).SetEnabled(false);
  GameObject& zone = *world().Find("Zone");
  zone.SetActive(false);
  EXPECT_EQ(Names({0, 0}, 3.1f, 1u), std::vector<std::string>{"Ball"});

  // A teleport reaches the broad phase at the next sync, not before.
  world().Find("Ball")->transform().SetPosition({0, 10});
  EXPECT_EQ(Names({0, 0}, 3.1f, 1u), std::vector<std::string>{"Ball"});
  physics.SyncTransforms();
  EXPECT_EQ(Names({0, 0}, 3.1f, 1u), std::vector<std::string>{});
  EXPECT_EQ(Names({0, 10}, 0.1f, 1u), std::vector<std::string>{"Ball"});

  // A collider without a body moved farther than Box2D takes a body in one step (2 units) is
  // where its transform is once the step is over.
  zone.SetActive(true);
  zone.transform().SetPosition({-20, -20});
  Frames(2);  // at least one step
  EXPECT_EQ(Names({-20, -20}, 0.1f, 1u), std::vector<std::string>{"Zone"});
  EXPECT_EQ(Names({-3, 0}, 0.1f, 1u), std::vector<std::string>{});
}

}  // namespace shamble::test
