/*
 * Checks which callbacks a pair of colliders gets, how often, and when they stop. Every object
 * here carries the fixture's ContactLog, which appends "object.kind:other" strings to one shared
 * call list; the tests advance the engine by frames and then count entries. Frames run at 60 a
 * second against 50 physics ticks, so distances and times below follow from frame counts. Counts
 * add up over a whole test, so a second phase expects totals unless the list was cleared in
 * between.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "support/Need.h"

namespace shamble::test {

namespace {

// Flies along +x by setting its position every frame, as projectiles do.
class Mover : public Component {
 public:
  float speed = 3.0f;
  // At 3 units a second and 60 frames a second this is 0.05 units a frame, so 90 frames carry a
  // shot 4.5 units.
  void Tick() override { transform().Translate({speed * Time::FrameSeconds(), 0.0f, 0.0f}); }
};

// Pushes its body along +x on every physics tick while `on`.
class Presser : public Component {
 public:
  bool on = true;
  void PhysicsTick() override {
    // Needs a Body on the same object, so it suits what Ball() makes, not what Wall() makes.
    if (on) Need<Body>(*this).AddForce({5.0f, 0.0f});
  }
};

}  // namespace

TEST_F(PhysicsTest, TriggersReportEnterOncePerOverlapStartFromBothSides) {
  Need<BoxCollider>(Wall("Zone", {2, 0}, {1, 1})).SetIsTrigger(true);
  GameObject& ball = Ball("Ball", {0, 0});
  BodyOf(ball).SetVelocity({5, 0});
  Frames(60);  // through the zone and out
  ASSERT_GT(X(ball), 3.0f);
  EXPECT_EQ(CountOf("Zone.trigger:Ball"), 1);
  EXPECT_EQ(CountOf("Ball.trigger:Zone"), 1);
  // A trigger overlap must not also be told to the ball as a solid contact.
  EXPECT_EQ(CountOf("Ball.enter:Zone") + CountOf("Ball.stay:Zone"), 0);

  ball.transform().SetPosition({0, 0, 0});  // a teleport: pushed at the next tick, velocity kept
  Frames(60);
  EXPECT_EQ(CountOf("Zone.trigger:Ball"), 2);
  EXPECT_EQ(CountOf("Ball.trigger:Zone"), 2);
}

TEST_F(PhysicsTest, ABodyMovedByPositionMeetsAStaticWallAndADynamicEnemy) {
  // They arrive after more than half a second: a body allowed to sleep would be asleep by then.
  Wall("Wall", {4, 0}, {1, 1});
  GameObject& enemy = Ball("Enemy", {4, 3});
  // y = 0 sends ShotA at the wall and y = 3 sends ShotB at the enemy. The wall reaches up only to
  // y = 0.5, so neither shot can touch the other's target.
  for (float y : {0.0f, 3.0f}) {
    GameObject& shot = world().CreateObject(y == 0.0f ? "ShotA" : "ShotB");
    shot.transform().SetPosition({0, y, 0});
    shot.Add<Body>().SetMovedByPosition(true);
    shot.Add<CircleCollider>().SetRadius(0.1f);
    Need<CircleCollider>(shot).SetIsTrigger(true);
    shot.Add<ContactLog>();
    shot.Add<Mover>();
  }
  Frames(90);
  EXPECT_EQ(CountOf("ShotA.trigger:Wall"), 1);
  EXPECT_EQ(CountOf("Wall.trigger:ShotA"), 1);
  EXPECT_EQ(CountOf("ShotB.trigger:Enemy"), 1);
  EXPECT_EQ(CountOf("Enemy.trigger:ShotB"), 1);
  EXPECT_NEAR(X(enemy), 4.0f, 1e-5f);                  // a trigger pushes nothing
  EXPECT_NEAR(X(*world().Find("ShotA")), 4.5f, 0.1f);  // the transform leads, the body follows
}

TEST_F(PhysicsTest, CollisionStayFiresOnEveryPhysicsTickOfALastingContactAndStopsWhenItEnds) {
  Wall("Wall", {1, 0}, {1, 4});
  // The wall's face is at x = 0.5 and the ball's edge at 0.2 + 0.25 = 0.45, so the push has only
  // 0.05 units to close before the contact begins.
  GameObject& ball = Ball("Ball", {0.2f, 0});
  Presser& presser = ball.Add<Presser>();
  Frames(60);
  ASSERT_EQ(CountOf("Ball.enter:Wall"), 1);
  EXPECT_EQ(CountOf("Wall.enter:Ball"), 1);
  // A reference, not a copy: the sizes read further down include ticks logged after this point.
  const std::vector<double>& stays = LogOf(ball).stayTimes;
  ASSERT_GT(stays.size(), 30u);
  // One tick at 50 a second is 0.02 s. A skipped tick would show as a gap of 0.04, a doubled one
  // as 0.
  for (size_t i = 1; i < stays.size(); ++i) EXPECT_NEAR(stays[i] - stays[i - 1], 0.02, 1e-9) << i;
  EXPECT_EQ(CountOf("Wall.stay:Ball"), static_cast<int>(stays.size()));

  // The push has to end first, or it would keep working against the ball's way out.
  presser.on = false;
  BodyOf(ball).SetVelocity({-5, 0});
  Frames(10);
  // Ten frames give the ball time to leave the wall; from here the count must stand still.
  const size_t after = stays.size();
  Frames(30);
  EXPECT_EQ(stays.size(), after);
  EXPECT_LT(X(ball), -1.0f);
}

TEST_F(PhysicsTest, AColliderTurnedIntoATriggerAtRunTimeStopsBouncing) {
  GameObject& wall = Wall("Wall", {2, 0}, {0.5f, 4});
  GameObject& ball = Ball("Ball", {0, 0});
  Need<CircleCollider>(ball).SetBounciness(1.0f);
  BodyOf(ball).SetVelocity({5, 0});
  // The ball touches the face at 1.75 when its centre is at 1.5, after 0.3 s, so half a second
  // covers the rebound.
  Frames(30);
  ASSERT_EQ(CountOf("Ball.enter:Wall"), 1);
  EXPECT_LT(BodyOf(ball).velocity().x, 0.0f);  // bounced

  Need<BoxCollider>(wall).SetIsTrigger(true);
  ball.transform().SetPosition({0, 0, 0});
  BodyOf(ball).SetVelocity({5, 0});
  Frames(60);
  EXPECT_GT(X(ball), 3.0f);
  EXPECT_NEAR(BodyOf(ball).velocity().x, 5.0f, 1e-4f);
  // Still the one enter from the first phase; the second pass adds only a trigger call.
  EXPECT_EQ(CountOf("Ball.enter:Wall"), 1);
  EXPECT_EQ(CountOf("Ball.trigger:Wall"), 1);
}

TEST_F(PhysicsTest, DisablingAColliderEndsItsContacts) {
  GameObject& wall = Wall("Wall", {1, 0}, {1, 4});
  GameObject& ball = Ball("Ball", {0.2f, 0});
  ball.Add<Presser>();
  Frames(30);
  ASSERT_GT(CountOf("Ball.stay:Wall"), 0);
  Need<BoxCollider>(wall).SetEnabled(false);
  // Drops the enters and stays of the first half second, so that a single late call fails the
  // test.
  Calls().clear();
  Frames(60);
  EXPECT_EQ(Calls().size(), 0u);
  EXPECT_GT(X(ball), 1.5f);  // through where the wall was
}

TEST_F(PhysicsTest, DestroyingAnObjectMidContactIsSafe) {
  // Each side destroys the other in its handler: whichever hears first, the other hears nothing.
  GameObject& a = Ball("A", {0, 0});
  GameObject& b = Ball("B", {1, 0});
  BodyOf(a).SetVelocity({3, 0});
  LogOf(a).onContact = [&](GameObject& other) { world().Destroy(&other); };
  LogOf(b).onContact = [&](GameObject& other) { world().Destroy(&other); };
  // The plain references may dangle once a handler has destroyed an object. A Ref turns false
  // instead, and exactly one of the two must do so.
  Ref<GameObject> refA = &a;
  Ref<GameObject> refB = &b;
  Frames(60);
  EXPECT_EQ(CountOf("A.enter:B") + CountOf("B.enter:A"), 1);
  EXPECT_EQ(CountOf("A.stay:B") + CountOf("B.stay:A"), 0);
  EXPECT_NE(static_cast<bool>(refA), static_cast<bool>(refB));
  EXPECT_EQ(physics.BodyCount(), 1);
}

TEST_F(PhysicsTest, ATeleportInsideAContactHandlerHolds) {
  GameObject& zone = Wall("Teleport", {2, 0}, {1, 1});
  Need<BoxCollider>(zone).SetIsTrigger(true);
  LogOf(zone).onContact = [](GameObject& other) { other.transform().SetPosition({10, 0, 0}); };
  GameObject& ball = Ball("Ball", {0, 0});
  BodyOf(ball).SetVelocity({5, 0});
  Frames(30);
  ASSERT_EQ(CountOf("Teleport.trigger:Ball"), 1);
  // The ball touches the zone with its centre at 1.25, after about 0.25 s, and flies on from 10
  // for the remaining quarter second, to about 11.25. If the step wrote its own result over the
  // handler's position, the ball would end near 2.5.
  EXPECT_GT(X(ball), 10.0f);
  EXPECT_LT(X(ball), 12.5f);
  EXPECT_NEAR(ball.transform().position().y, 0.0f, 1e-5f);
}

}  // namespace shamble::test
