/*
 * Tests how a transform's local and world values relate: angles are brought into 0 to 360,
 * children combine with their parent, and reparenting converts local values so the world placement
 * stays. The long test is one chain of steps on the same two objects, so each step's numbers
 * depend on the ones before.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"

namespace shamble {

namespace {

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

TEST(Transform, EulerZReadsBackInZeroTo360) {
  // Full turns are added or removed until the angle fits: -720.5 + 3 * 360 = 359.5.
  const struct {
    float set;
    float read;
  } cases[] = {{0, 0}, {90, 90}, {-90, 270}, {360, 0}, {450, 90}, {-720.5f, 359.5f}, {179.99f, 179.99f}};
  for (const auto& c : cases) {
    EXPECT_NEAR(Quaternion::EulerZ(c.set).EulerZ(), c.read, 1e-3f) << c.set;
  }
  EXPECT_EQ(NormalizeDegrees(-0.0f), 0.0f);
  EXPECT_EQ(NormalizeDegrees(-1e-7f), 0.0f);  // would round up to 360
  EXPECT_EQ(NormalizeDegrees(720.0f), 0.0f);
}

TEST(Transform, ChildrenComposeWithTheirParentAndKeepTheirWorldPlacementWhenReparented) {
  World world;
  GameObject& parent = world.CreateObject("Parent");
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetEulerZ(90);
  parent.transform().SetLocalScale({2, 2, 1});
  GameObject& child = world.CreateObject("Child", &parent.transform());
  child.transform().SetLocalPosition({1, 0, 0});
  child.transform().SetLocalEulerZ(45);

  // Local +x of the parent points along world +y, scaled by two.
  ExpectNear(child.transform().position(), {10, 2, 0});
  // The parent's 90 degrees plus the child's own 45.
  EXPECT_NEAR(child.transform().eulerZ(), 135.0f, 1e-3f);
  ExpectNear(parent.transform().right(), {0, 1, 0});
  ExpectNear(parent.transform().up(), {-1, 0, 0});
  ExpectNear(parent.transform().InverseTransformPoint(child.transform().position()), {1, 0, 0});

  child.transform().SetPosition({0, 0, 0});
  // The world offset from the parent is (-10, 0, 0); turned back by 90 degrees it is (0, 10, 0),
  // and halved by the scale (0, 5, 0).
  ExpectNear(child.transform().localPosition(), {0, 5, 0});

  child.transform().SetParent(nullptr);
  ExpectNear(child.transform().position(), {0, 0, 0});
  EXPECT_NEAR(child.transform().eulerZ(), 135.0f, 1e-3f);
  // With no parent left to supply it, the scale of two moves into the child's own local scale.
  ExpectNear(child.transform().localScale(), {2, 2, 1});
  EXPECT_TRUE(parent.transform().children().empty());

  // A transform cannot become its own ancestor.
  child.transform().SetParent(&parent.transform());
  // The refusal returns false and leaves the parent a root, with its child still attached.
  EXPECT_FALSE(parent.transform().SetParent(&child.transform()));
  EXPECT_EQ(parent.transform().parent(), nullptr);
  EXPECT_EQ(parent.transform().Find("Child"), &child.transform());
  EXPECT_EQ(world.Find("Parent/Child"), &child);
  EXPECT_EQ(world.Find("Parent/Nope"), nullptr);
}

TEST(Transform, MovingAParentMarksItsChildrenMoved) {
  World world;
  GameObject& parent = world.CreateObject("Parent");
  GameObject& child = world.CreateObject("Child", &parent.transform());
  uint32_t before = child.transform().moveStamp();
  parent.transform().Translate({1, 0, 0});
  EXPECT_NE(child.transform().moveStamp(), before);
}

}  // namespace shamble
