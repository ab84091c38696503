#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/core/PhysicsSystem.h"
#include "platform/core/World.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputSource.h"

namespace shamble {

// The frame loop: one call runs one frame and returns, so the desktop drives it from a loop and
// the browser from its animation callback. Time is kept in integer units that both 1/60 s and
// 1/50 s divide, so a fixed-rate physics tick never drifts against the frame rate.
class Engine {
 public:
  // Units per second: 1000 times the least common multiple of 1..16, so every common frame and
  // tick rate is a whole number of units.
  static constexpr int64_t kTimeUnitsPerSecond = 720720000;

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  World& world() { return world_; }

  // Where each frame's input comes from (null: nothing is pressed), and who writes it down.
  void SetInputSource(InputSource* source) { input_ = source; }
  void SetInputRecorder(InputRecorder* recorder) { recorder_ = recorder; }
  // The physics module plugs in here (null: no physics, as in the bare core tests).
  void SetPhysics(PhysicsSystem* physics) { physics_ = physics; }
  // Where the pointer is in world units this frame, if anywhere (the main camera's business).
  void SetPointerSource(std::function<std::optional<Vector2>()> source) { pointerSource_ = std::move(source); }

  // The fixed physics rate (50 by default); a frame runs at most `maxSteps` ticks and lets
  // whatever time is left over beyond that go.
  void SetPhysicsRate(int ticksPerSecond, int maxStepsPerFrame = 8);
  // Loads the first scene at once (before the first frame).
  bool Start(int sceneIndex);
  void RunFrame(double deltaSeconds);

  int64_t frame() const { return frame_; }
  double time() const { return UnitsToSeconds(timeUnits_); }
  int64_t physicsTicks() const { return physicsTicks_; }

  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  // A normal quit: everything is torn down and the preferences are written.
  void Shutdown();

  static double UnitsToSeconds(int64_t units) {
    return static_cast<double>(units) / static_cast<double>(kTimeUnitsPerSecond);
  }
  static int64_t SecondsToUnits(double seconds);

 private:
  void PhysicsStep();

  World world_;
  PhysicsSystem* physics_ = nullptr;
  InputSource* input_ = nullptr;
  InputRecorder* recorder_ = nullptr;
  std::function<std::optional<Vector2>()> pointerSource_;
  int sceneLoadedListener_ = 0;
  int64_t stepUnits_ = kTimeUnitsPerSecond / 50;
  int maxStepsPerFrame_ = 8;
  int64_t accumulator_ = 0;
  int64_t timeUnits_ = 0;
  int64_t frame_ = 0;
  int64_t physicsTicks_ = 0;
  bool quitRequested_ = false;
  bool shutDown_ = false;
};

}  // namespace shamble
