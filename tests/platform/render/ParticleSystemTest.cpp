#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "support/EngineFixture.h"
#include "support/Particles.h"

namespace shamble {

namespace {

class ParticleSystemTest : public test::EngineTest {
 protected:
  ParticleSystemTest() { test::AddParticleSimulation(*engine); }
  // A system that does nothing until told: no rate, no playing on its own.
  ParticleSystem& AddSystem(const char* name, GameObject* parent = nullptr) {
    GameObject& o = world().CreateObject(name);
    if (parent) o.transform().SetParent(&parent->transform());
    ParticleSystem& p = o.Add<ParticleSystem>();
    p.Stop();  // it started playing on awake as it was added
    p.playOnAwake = false;
    p.rateOverTime = 0.0f;
    return p;
  }
};

TEST_F(ParticleSystemTest, BurstsFireOnceAtTheirTimeAndParticlesDieAtTheEndOfTheirLifetime) {
  ParticleSystem& p = AddSystem("Flash");
  p.looping = false;
  p.duration = 1.0f;
  p.bursts = {{0.0f, 12}, {0.5f, 5}};
  p.startLifetime = {0.3f, 0.3f};
  Frames(1);
  EXPECT_EQ(p.particleCount(), 0);  // not playing yet
  p.Play();
  Frames(1);
  EXPECT_EQ(p.particleCount(), 12);
  Frames(10);  // 11/60 s: the first burst is alive, the second not yet due
  EXPECT_EQ(p.particleCount(), 12);
  Frames(10);  // 21/60 s: the first burst died at 0.3 s
  EXPECT_EQ(p.particleCount(), 0);
  Frames(10);  // 31/60 s: the second burst
  EXPECT_EQ(p.particleCount(), 5);
  EXPECT_TRUE(p.isPlaying());
  Frames(60);  // past the duration: no loop, no new bursts, all dead
  EXPECT_EQ(p.particleCount(), 0);
  EXPECT_FALSE(p.isPlaying());
}

TEST_F(ParticleSystemTest, RateEmitsPerSecondOfGameTimeAndLoopsRepeatTheBursts) {
  const struct {
    float rate;
    float duration;
    bool looping;
    int frames;
    int expected;
  } cases[] = {
      {30.0f, 5.0f, false, 60, 30},    // one second at 30 a second
      {30.0f, 0.5f, false, 60, 15},    // stops after half a second
      {30.0f, 0.5f, true, 60, 30},     // loops on
      {0.0f, 0.25f, true, 60, 5 * 3},  // a burst of 3 as each cycle begins: at 0, 0.25, ... 1.0
  };
  for (const auto& c : cases) {
    ParticleSystem& p = AddSystem("Rate");
    p.rateOverTime = c.rate;
    p.duration = c.duration;
    p.looping = c.looping;
    p.startLifetime = {100.0f, 100.0f};
    if (c.rate == 0.0f) p.bursts = {{0.0f, 3}};
    p.Play();
    Frames(c.frames);
    EXPECT_NEAR(p.particleCount(), c.expected, 1) << c.rate << " " << c.duration << " " << c.looping;
    world().Destroy(&p.gameObject());
    Frames(1);
  }
}

TEST_F(ParticleSystemTest, ParticlesFlyWithinTheConeAlongTheHeadingAndKeepTheStartColourOfTheirBirth) {
  ParticleSystem& p = AddSystem("Blood");
  p.transform().SetEulerZ(90.0f);  // heading +y
  p.simulationSpace = SimulationSpace::World;
  p.coneAngle = 20.0f;
  p.startSpeed = {1.0f, 3.0f};
  p.startLifetime = {10.0f, 10.0f};
  p.SetStartColor({1, 0, 0, 0.5f});
  p.Emit(50);
  p.SetStartColor({0, 1, 0, 1});  // the muzzle-flash colour chosen at run time
  p.Emit(1);
  Frames(60);
  ASSERT_EQ(p.particleCount(), 51);
  for (int i = 0; i < 50; ++i) {
    const Particle& q = p.particles()[static_cast<size_t>(i)];
    const float degrees = std::atan2(q.velocity.y, q.velocity.x) / kDegToRad;
    EXPECT_GE(degrees, 90.0f - 20.0f - 1e-3f);
    EXPECT_LE(degrees, 90.0f + 20.0f + 1e-3f);
    EXPECT_GE(q.velocity.Length(), 1.0f - 1e-4f);
    EXPECT_LE(q.velocity.Length(), 3.0f + 1e-4f);
    EXPECT_NEAR(q.position.y, q.velocity.y * 1.0f, 1e-3f);  // one second of flight
    EXPECT_EQ(q.color, (Color{1, 0, 0, 0.5f}));
  }
  EXPECT_EQ(p.particles().back().color, (Color{0, 1, 0, 1}));
}

TEST_F(ParticleSystemTest, PlayStopAndClearReachTheChildrenAndPlayOnAwakeStartsOnEnable) {
  ParticleSystem& parent = AddSystem("Flash");
  ParticleSystem& child = AddSystem("Sparks", &parent.gameObject());
  child.gameObject().SetActive(false);  // waits switched off until the flash shows
  child.bursts = {{0.0f, 4}};
  child.startLifetime = {5.0f, 5.0f};
  parent.bursts = {{0.0f, 2}};
  parent.startLifetime = {5.0f, 5.0f};
  parent.Play();
  EXPECT_TRUE(child.isEmitting());
  child.gameObject().SetActive(true);
  Frames(1);
  EXPECT_EQ(parent.particleCount(), 2);
  EXPECT_EQ(child.particleCount(), 4);
  parent.Stop();
  EXPECT_FALSE(child.isEmitting());
  EXPECT_TRUE(child.isPlaying());  // its particles still live
  parent.Clear();
  EXPECT_EQ(child.particleCount(), 0);
  EXPECT_FALSE(parent.isPlaying());

  GameObject& o = world().CreateObject("Awake");
  ParticleSystem& awake = o.Add<ParticleSystem>();
  EXPECT_TRUE(awake.isEmitting());  // playOnAwake by default
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticlesAndTheCapHolds) {
  auto run = [this](uint64_t seed) {
    Random::Seed(seed);
    ParticleSystem& p = AddSystem("Seeded");
    p.rateOverTime = 500.0f;
    p.maxParticles = 40;
    p.startSpeed = {0.0f, 5.0f};
    p.startLifetime = {10.0f, 10.0f};
    p.Play();
    Frames(30);
    std::vector<float> xs;
    for (const Particle& q : p.particles()) xs.push_back(q.position.x);
    world().Destroy(&p.gameObject());
    Frames(1);
    return xs;
  };
  const std::vector<float> first = run(5);
  EXPECT_EQ(first.size(), 40u);
  EXPECT_EQ(run(5), first);
  EXPECT_NE(run(6), first);
}

}  // namespace

}  // namespace shamble
