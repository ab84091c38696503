#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "support/Need.h"

namespace shamble::test {

namespace {

constexpr float kStep = 1.0f / 50.0f;

// Pushes in the frame ticks it is told to, or in every physics tick, in its own axes or the world's.
class Pusher : public Component {
 public:
  std::vector<int> pushFrames;
  bool everyPhysicsTick = false;
  Vector2 force{};
  ForceSpace space = ForceSpace::World;
  int frame = 0;
  void Tick() override {
    for (int f : pushFrames) {
      if (f == frame) Need<Body>(*this).AddForce(force, space);
    }
    ++frame;
  }
  void PhysicsTick() override {
    if (everyPhysicsTick) Need<Body>(*this).AddForce(force, space);
  }
};

}  // namespace

TEST_F(PhysicsTest, ForcesFromSeveralFrameTicksActOnceInTheNextStep) {
  // At 60 frames and 50 ticks a second, frame 6 has no physics tick: forces of frames 5 and 6
  // both wait for the tick of frame 7.
  GameObject& ball = Ball("Ball", {0, 0});
  BodyOf(ball).SetMass(2.0f);
  Pusher& pusher = ball.Add<Pusher>();
  pusher.pushFrames = {5, 6};
  pusher.force = {10.0f, 0.0f};
  Frames(7);
  EXPECT_EQ(BodyOf(ball).velocity().x, 0.0f);
  const int64_t ticksBefore = engine->physicsTicks();
  Frames(1);
  ASSERT_EQ(engine->physicsTicks(), ticksBefore + 1);
  const float expected = 2.0f * 10.0f / 2.0f * kStep;
  EXPECT_NEAR(BodyOf(ball).velocity().x, expected, 1e-5f);
  Frames(6);  // more steps, no more force
  EXPECT_NEAR(BodyOf(ball).velocity().x, expected, 1e-5f);
  EXPECT_GT(X(ball), 0.0f);
}

TEST_F(PhysicsTest, LocalForceFollowsTheBodysRotation) {
  for (float degrees : {0.0f, 90.0f, 210.0f, 315.0f}) {
    SCOPED_TRACE(degrees);
    GameObject& ball = Ball("Ball", {0, 0});
    BodyOf(ball).SetFreezeRotation(true);
    Pusher& pusher = ball.Add<Pusher>();
    pusher.force = {1.0f, 0.0f};
    pusher.space = ForceSpace::Local;
    Frames(1);
    ball.transform().SetEulerZ(degrees);  // turned by game code: pushed before the next tick
    pusher.everyPhysicsTick = true;
    Frames(3);
    Vector2 direction = BodyOf(ball).velocity().Normalized();
    EXPECT_NEAR(direction.x, std::cos(degrees * kDegToRad), 1e-4f);
    EXPECT_NEAR(direction.y, std::sin(degrees * kDegToRad), 1e-4f);
    world().Destroy(&ball);
    Frames(1);
  }
}

TEST_F(PhysicsTest, SleepStopsABodyUntilItIsWokenOrPushed) {
  GameObject& ball = Ball("Ball", {0, 0});
  BodyOf(ball).SetVelocity({3.0f, 0.0f});
  Frames(3);
  ASSERT_GT(X(ball), 0.0f);
  BodyOf(ball).Sleep();
  EXPECT_TRUE(BodyOf(ball).IsSleeping());
  const float restX = X(ball);
  Frames(30);
  EXPECT_EQ(X(ball), restX);
  EXPECT_EQ(BodyOf(ball).velocity().x, 0.0f);

  BodyOf(ball).AddForce({5.0f, 0.0f});
  EXPECT_FALSE(BodyOf(ball).IsSleeping());
  Frames(3);
  EXPECT_GT(X(ball), restX);
}

}  // namespace shamble::test
