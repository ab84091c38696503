#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace shamble::test {

namespace {

class TickCounter : public Component {
 public:
  int physics = 0;
  float physicsDelta = 0.0f;
  float frameDelta = 0.0f;
  void PhysicsTick() override {
    ++physics;
    physicsDelta = Time::FrameSeconds();
  }
  void Tick() override { frameDelta = Time::FrameSeconds(); }
};

}  // namespace

TEST_F(EngineTest, FivePhysicsTicksInEverySixFramesAtSixtyFramesPerSecond) {
  AddScene("Empty", [](World&) {});
  engine->Start(0);
  TickCounter& counter = world().CreateObject("C").Add<TickCounter>();
  Frames(1);
  // One hour of frames: every window of six frames holds exactly five ticks, with no drift.
  for (int window = 0; window < 36000; ++window) {
    int before = counter.physics;
    Frames(6);
    ASSERT_EQ(counter.physics - before, 5) << "window " << window;
  }
  EXPECT_EQ(engine->physicsTicks(), 5 * 36000);
  EXPECT_NEAR(engine->time(), (1 + 6 * 36000) / 60.0, 1e-9);
  EXPECT_FLOAT_EQ(counter.physicsDelta, 0.02f);
  EXPECT_FLOAT_EQ(counter.frameDelta, 1.0f / 60.0f);
}

TEST_F(EngineTest, APhysicsRateAndALongStallAreHonoured) {
  struct Case {
    int hz;
    double dt;
    int frames;
    int64_t ticks;
  };
  const Case cases[] = {
      {50, 1.0 / 50.0, 100, 100},  // one tick a frame
      {50, 1.0 / 75.0, 300, 200},  // the game's target frame rate: two ticks per three frames
      {60, 1.0 / 60.0, 120, 120},
      {50, 1.0, 3, 24},  // a one-second stall runs at most 8 ticks, the rest is dropped
  };
  for (const Case& c : cases) {
    Engine e;
    e.SetPhysicsRate(c.hz);
    e.world().scenes().Add("Empty", CodeSceneLoader([](World&) {}));
    e.Start(0);
    for (int i = 0; i < c.frames; ++i) e.RunFrame(c.dt);
    EXPECT_EQ(e.physicsTicks(), c.ticks) << c.hz << " Hz at dt " << c.dt;
  }
}

TEST(Time, FrameStartTimesAreMultiplesOfTheStep) {
  Engine e;
  e.world().scenes().Add("Empty", CodeSceneLoader([](World&) {}));
  e.Start(0);
  for (int k = 0; k < 600; ++k) {
    ASSERT_NEAR(e.time(), k / 60.0, 1e-12) << k;
    e.RunFrame(1.0 / 60.0);
  }
  EXPECT_EQ(e.frame(), 600);
}

}  // namespace shamble::test
