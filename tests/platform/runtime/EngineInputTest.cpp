#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "support/EngineFixture.h"

namespace shamble::test {

namespace {

// Notes the frames in which its tick sees W go down and its physics tick sees W held.
class KeyWatcher : public Component {
 public:
  std::vector<int64_t> downFrames;
  int heldPhysicsTicks = 0;
  void Tick() override {
    if (Input::Pressed("W")) downFrames.push_back(Time::FrameCount());
  }
  void PhysicsTick() override { heldPhysicsTicks += Input::Held("W"); }
};

}  // namespace

TEST_F(EngineTest, ScriptedInputReachesComponentsInTheFrameItIsDue) {
  auto script = ScriptedInput::FromText(
      R"({"version": 1, "events": [{"t": 0.05, "key": "W", "down": true}, {"t": 0.25, "key": "W", "down": false},
                                   {"t": 0.5, "key": "W", "down": true}]})",
      "test.json");
  ASSERT_TRUE(script);
  engine->SetInputSource(script.get());
  AddScene("Empty", [](World&) {});
  engine->Start(0);
  KeyWatcher& watcher = world().CreateObject("W").Add<KeyWatcher>();
  Frames(40);
  // t = 0.05 is frame 3 (3/60 = 0.05); t = 0.5 is frame 30.
  EXPECT_EQ(watcher.downFrames, (std::vector<int64_t>{3, 30}));
  // Held for frames 3..14 (0.05 s to 0.25 s) and 30..39: the physics ticks within them see it.
  EXPECT_EQ(watcher.heldPhysicsTicks, 10 + 8);
}

}  // namespace shamble::test
