#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "support/Need.h"

namespace shamble::test {

namespace {

class Hover : public Component {
 public:
  int count = 0;
  void OnPointerOver() override { ++count; }
};

}  // namespace

TEST_F(PhysicsTest, PointerOverReachesTheColliderUnderThePointerNearestTheCamera) {
  // Two items overlap at x = 0.5; the camera looks along +z, so the one at z = -1 is on top.
  GameObject& back = Wall("Back", {0, 0}, {2, 2});
  GameObject& front = Wall("Front", {1, 0}, {2, 2});
  front.transform().SetPosition({1, 0, -1});
  Need<BoxCollider>(front).SetIsTrigger(true);  // placed items may be triggers
  Hover& backHover = back.Add<Hover>();
  Hover& frontHover = front.Add<Hover>();
  Frames(1);  // components hear nothing before they have started
  std::optional<Vector2> pointer = Vector2{0.5f, 0.0f};
  engine->SetPointerSource([&] { return pointer; });

  Frames(3);
  EXPECT_EQ(frontHover.count, 3);
  EXPECT_EQ(backHover.count, 0);

  pointer = Vector2{-0.5f, 0.0f};
  Frames(2);
  EXPECT_EQ(backHover.count, 2);
  pointer = Vector2{5.0f, 5.0f};
  Frames(2);
  pointer.reset();
  Frames(2);
  EXPECT_EQ(backHover.count, 2);
  EXPECT_EQ(frontHover.count, 3);
}

}  // namespace shamble::test
