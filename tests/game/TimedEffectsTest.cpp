/*
 * Checks four timed components frame by frame: the ejected casing, the fading sprite, the delete
 * timer and the blinker. Each test builds its object through Make, whose callback adds the
 * components and fills in their fields, then advances the world with Frames and compares what it
 * finds with a frame count worked out at 60 frames a second. What may disappear during a test is
 * held through a Ref, which turns null once the object is gone. The last test leaves out what two
 * of the components need and reads the log instead.
 */
#include <gtest/gtest.h>

#include <set>

#include "CombatFixture.h"
#include "support/Need.h"
#include "world/Blinking.h"
#include "world/Case.h"
#include "world/Delete.h"
#include "world/Fade.h"

namespace shamble::test {

// The torque shows as the spin after one step: angular velocity = torque x step / inertia, and a
// 1 x 1 box of mass 1 has inertia 1/6.
TEST_F(CombatTest, ACasingSpinsByMinusTenToNineAndFliesOneToTwoTimesItsFlytime) {
  std::vector<Case*> casings;
  // If the twenty torques from -10 to 9 are equally likely, 200 casings miss a given one with a
  // chance of 0.95^200, under one in twenty thousand, so both ends can be asserted below.
  for (int i = 0; i < 200; ++i) {
    GameObject& object = Make("Case",
                              [](GameObject& root) {
                                Body& body = root.Add<Body>();
                                // Without damping the spin after one step comes from the torque
                                // alone.
                                body.SetAngularDamping(0);
                                root.Add<BoxCollider>().SetIsTrigger(true);
                                Case& c = root.Add<Case>();
                                c.lifetime = 3;
                                c.flytime = 0.5f;
                                c.speed = 2;
                              },
                              {static_cast<float>(i % 20) * 2, static_cast<float>(i / 20) * 2});
    // The heading must be turned before the first physics step, in which the throw is measured.
    object.transform().SetEulerZ(90);
    casings.push_back(object.Get<Case>());
  }
  // Exactly one step: a second would add to the speeds, and the divisions below would no longer
  // give back force and torque.
  PhysicsFrames(1);
  std::set<int> torques;
  for (Case* c : casings) {
    const Body& body = Need<Body>(c);
    // Undoes the formula above. A torque of -10 over a step of h seconds gives -10 x h x 6 rad/s;
    // dividing by h and by 6 returns -10.
    const float torque = body.angularVelocity() * kDegToRad / Time::StepSeconds() / 6.0f;
    torques.insert(static_cast<int>(std::lround(torque)));
    EXPECT_NEAR(torque, std::round(torque), 1e-2f);
    // Thrown along its heading (+y here) with the force 2 for one step.
    EXPECT_NEAR(body.velocity().y / Time::StepSeconds(), 2.0f, 1e-3f);
    // The flight drawn lies between 0.5 and 1 second; the lower bound allows for two frames that
    // may already have run off it.
    EXPECT_GE(c->flytime, 0.5f - 2.0f / 60);
    EXPECT_LE(c->flytime, 1.0f);
  }
  EXPECT_EQ(*torques.begin(), -10);
  EXPECT_EQ(*torques.rbegin(), 9) << "never +10";
  Frames(61);  // past the longest flight: every casing at rest, its collider off
  for (Case* c : casings) {
    EXPECT_TRUE(Need<Body>(c).IsSleeping());
    EXPECT_FALSE(Need<BoxCollider>(c).enabled());
  }
  // The raw pointers in casings dangle once the objects are removed, so the last check goes
  // through a Ref.
  const Ref<GameObject> first = &casings[0]->gameObject();
  Frames(3 * 60);
  EXPECT_FALSE(first.Get()) << "gone after its lifetime";
}

// wait 2 and speed 1: opaque for 6 seconds, transparent and removed 3 seconds later.
TEST_F(CombatTest, FadeWaitsThreeSecondsAWaitUnitThenFadesAtAThirdOfItsSpeed) {
  for (bool destroy : {true, false}) {
    SCOPED_TRACE(destroy);
    world().LoadSceneNow(1);
    GameObject& object = Make("Decal", [&](GameObject& root) {
      Sprite& sprite = root.Add<Sprite>();
      // The alpha of 0.3 differs from the 1 expected next, which shows that Fade sets it; the red
      // of 0.5 must come through the fade unchanged.
      sprite.color = {0.5f, 0.2f, 0.1f, 0.3f};
      Fade& fade = root.Add<Fade>();
      fade.sprite = &sprite;
      fade.wait = 2;
      fade.destroy = destroy;
    });
    const Ref<Sprite> sprite = object.Get<Sprite>();
    EXPECT_EQ(sprite->color.a, 1.0f) << "opaque when enabled";
    Frames(6 * 60 - 1);
    EXPECT_EQ(sprite->color.a, 1.0f);
    // 359 + 91 = 450 frames are 7.5 seconds, halfway through the fade that runs from 6 to 9.
    Frames(91);
    EXPECT_NEAR(sprite->color.a, 0.5f, 0.02f);
    EXPECT_EQ(sprite->color.r, 0.5f);
    // 542 frames in all, two past the end of the fade at 540.
    Frames(92);
    EXPECT_EQ(sprite.Get() == nullptr, destroy);
    if (!destroy) {
      EXPECT_EQ(sprite->color.a, 0.0f);
      // Enabled again it starts over.
      Fade* fade = object.Get<Fade>();
      fade->SetEnabled(false);
      fade->SetEnabled(true);
      EXPECT_EQ(sprite->color.a, 1.0f);
    }
  }
}

TEST_F(CombatTest, DeleteRemovesAfterItsTimerAndZeroKeepsForEver) {
  const struct {
    float timer;
    int framesAlive;  // -1: never removed
  } cases[] = {{0.0f, -1}, {0.5f, 30}, {1.0f, 60}};
  std::vector<Ref<GameObject>> objects;
  for (const auto& c : cases) {
    objects.push_back(&Make("Effect", [&](GameObject& root) { root.Add<Delete>().timer = c.timer; }));
  }
  for (int frame = 1; frame <= 120; ++frame) {
    Frames(1);
    for (size_t i = 0; i < objects.size(); ++i) {
      // A timer of 0.5 seconds is 30 frames: the object is still there after frame 29 and gone
      // after frame 30.
      const bool alive = cases[i].framesAlive < 0 || frame < cases[i].framesAlive;
      EXPECT_EQ(objects[i].Get() != nullptr, alive) << "case " << i << " frame " << frame;
    }
  }
}

TEST_F(CombatTest, BlinkingSwitchesOnTheFirstTickAndThenEveryPeriod) {
  GameObject& lamp = world().CreateObject("Lamp");
  lamp.SetActive(false);
  Make("Blinker", [&](GameObject& root) {
    Blinking& blink = root.Add<Blinking>();
    blink.go = &lamp;
    blink.time = 0.5f;
  });
  std::vector<int> switches;
  bool last = lamp.ownActive();
  // Frames count from 0 here, so the first tick is entry 0 and a period of 0.5 seconds adds 30
  // each time; 125 frames take in the switch at 120 but not the one at 150.
  for (int frame = 0; frame < 125; ++frame) {
    Frames(1);
    if (lamp.ownActive() != last) switches.push_back(frame);
    last = lamp.ownActive();
  }
  EXPECT_EQ(switches, (std::vector<int>{0, 30, 60, 90, 120}));
}

TEST_F(CombatTest, AFadeWithoutASpriteAndABlinkingWithoutATargetAreReported) {
  Log::Clear();
  Make("Broken", [](GameObject& root) {
    root.Add<Fade>();
    root.Add<Blinking>().time = 0.5f;
  });
  Frames(3);
  // The match stops before the closing quote, so anything that follows "Broken" in the object's
  // name does not matter.
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Fade on \"Broken"));
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Blinking on \"Broken"));
  size_t errors = 0;
  for (const auto& e : Log::Entries()) errors += e.level == LogLevel::Error;
  EXPECT_EQ(errors, 2u) << "once each, not every frame";
}

}  // namespace shamble::test
