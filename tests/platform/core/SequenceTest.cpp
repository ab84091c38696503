#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace shamble::test {

namespace {

// Notes the frame at each step of a sequence: start, after one frame, after 0.1 s.
class Stepper : public Component {
 public:
  std::vector<int64_t> frames;
  double wait = 0.1;
  void OnCreate() override { StartSequence(Run()); }
  Sequence Run() {
    frames.push_back(Time::FrameCount());
    co_await NextFrame();
    frames.push_back(Time::FrameCount());
    co_await Seconds(wait);
    frames.push_back(Time::FrameCount());
  }
};

// Waits a long time; its object is destroyed meanwhile, and the rest of the body must never run.
class Sleeper : public Component {
 public:
  static inline int wokeUp = 0;
  void OnStart() override { StartSequence(Sleep()); }
  Sequence Sleep() {
    std::vector<int> local(64, 7);  // something for AddressSanitizer to watch in the frame
    co_await Seconds(0.5);
    wokeUp += local[3];
  }
};

// Stops its own sequences from inside one of them.
class Quitter : public Component {
 public:
  int steps = 0;
  void OnStart() override { StartSequence(Run()); }
  Sequence Run() {
    for (;;) {
      ++steps;
      if (steps == 3) StopAllSequences();
      co_await NextFrame();
    }
  }
};

}  // namespace

TEST_F(EngineTest, SequencesWakeOnTheRightFrame) {
  AddScene("Empty", [](World&) {});
  engine->Start(0);
  Frames(3);  // frames 0..2; between frames the clock reads the last one
  Stepper& s = world().CreateObject("S").Add<Stepper>();
  EXPECT_EQ(s.frames, (std::vector<int64_t>{2}));  // runs to its first wait at once
  Frames(1);                                       // frame 3 wakes it
  EXPECT_EQ(s.frames, (std::vector<int64_t>{2, 3}));
  // 0.1 s from t = 3/60 is t = 9/60: frame 9 is the first whose start reaches it.
  Frames(5);  // frames 4..8
  EXPECT_EQ(s.frames.size(), 2u);
  Frames(1);
  EXPECT_EQ(s.frames, (std::vector<int64_t>{2, 3, 9}));
  EXPECT_EQ(world().sequences().PendingCount(), 0u);
}

TEST_F(EngineTest, ZeroSecondWaitStillYieldsAFrame) {
  AddScene("Empty", [](World&) {});
  engine->Start(0);
  Frames(1);
  Stepper& s = world().CreateObject("S").Add<Stepper>();
  s.wait = 0.0;
  Frames(3);
  EXPECT_EQ(s.frames, (std::vector<int64_t>{0, 1, 2}));
}

TEST_F(EngineTest, DestroyingAnObjectMidWaitEndsItsSequenceSafely) {
  Sleeper::wokeUp = 0;
  AddScene("Empty", [](World&) {});
  engine->Start(0);
  GameObject& a = world().CreateObject("A");
  a.Add<Sleeper>();
  world().CreateObject("B").Add<Sleeper>();
  Frames(3);
  EXPECT_EQ(world().sequences().PendingCount(), 2u);
  world().Destroy(&a);
  Frames(60);
  EXPECT_EQ(Sleeper::wokeUp, 7);  // B's only
  EXPECT_EQ(world().sequences().PendingCount(), 0u);
}

TEST_F(EngineTest, DeactivationStopsSequencesAndASequenceMayStopItself) {
  Sleeper::wokeUp = 0;
  AddScene("Empty", [](World&) {});
  engine->Start(0);
  GameObject& sleeper = world().CreateObject("Sleeper");
  sleeper.Add<Sleeper>();
  Quitter& quitter = world().CreateObject("Quitter").Add<Quitter>();
  Frames(2);
  sleeper.SetActive(false);
  Frames(60);
  EXPECT_EQ(Sleeper::wokeUp, 0);
  EXPECT_EQ(quitter.steps, 3);
  EXPECT_EQ(world().sequences().PendingCount(), 0u);
}

TEST_F(EngineTest, SequenceOnAnInactiveObjectIsRefusedWithAWarning) {
  AddScene("Empty", [](World&) {});
  engine->Start(0);
  GameObject& hidden = world().CreateObject("Hidden");
  hidden.SetActive(false);
  Quitter& q = hidden.Add<Quitter>();
  q.StartSequence(q.Run());
  EXPECT_EQ(q.steps, 0);
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "\"Hidden\" was not started"));
}

}  // namespace shamble::test
