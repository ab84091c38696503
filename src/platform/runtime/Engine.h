#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/PhysicsSystem.h"
#include "platform/core/World.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputSource.h"
#include "platform/ui/GuiPass.h"
#include "platform/ui/UiSystem.h"

namespace shamble {

// Places in a frame where other modules do their part (see docs/architecture.md, "Frame order").
enum class FramePoint {
  // Between frames: the clock and the sequences already count the new frame, nothing has read
  // its input yet. Outside services (the advertising client) deliver their callbacks here, so a
  // component never hears back inside its own call.
  FrameStart,
  AfterLateTick,  // sound sources follow their components
  Render,         // cameras, lights, UI canvases (before the GUI pass)
  AfterGui,       // what the GUI pass asked for is drawn over everything
  kCount
};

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
  // The UI widgets: laid out and given their pointer events after input, drawn by the renderer.
  UiSystem& ui() { return ui_; }
  // The immediate-mode GUI's frame around the OnGui hooks (null: OnGui still runs, with no GUI).
  void SetGuiPass(GuiPass* gui) { gui_ = gui; }

  // Where each frame's input comes from (null: nothing is pressed), and who writes it down.
  void SetInputSource(InputSource* source) { input_ = source; }
  void SetInputRecorder(InputRecorder* recorder) { recorder_ = recorder; }
  // Runs `hook` at `point` in every frame, in the order hooks were added, until removed by the
  // returned id.
  int AddHook(FramePoint point, std::function<void()> hook);
  void RemoveHook(int id);
  // The physics module plugs in here (null: no physics, as in the bare core tests).
  void SetPhysics(PhysicsSystem* physics) { physics_ = physics; }
  // Where the pointer is in world units this frame, if anywhere (the main camera's business).
  void SetPointerSource(std::function<std::optional<Vector2>()> source) {
    pointerSource_ = std::move(source);
  }

  // The fixed physics rate (50 by default); a frame runs at most `maxSteps` ticks and lets
  // whatever time is left over beyond that go.
  void SetPhysicsRate(int ticksPerSecond, int maxStepsPerFrame = 8);
  // Loads the first scene at once (before the first frame).
  bool Start(int sceneIndex);
  void RunFrame(double deltaSeconds);

  int64_t frame() const { return frame_; }
  double time() const { return UnitsToSeconds(timeUnits_); }
  // The run's own clock, which a pause does not stop: input scripts and recordings are timed by
  // it, so a script can resume a paused game and a recording replays a pause as it happened.
  double runTime() const { return UnitsToSeconds(runUnits_); }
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
  void RunHooks(FramePoint point);

  World world_;
  UiSystem ui_;
  GuiPass* gui_ = nullptr;
  PhysicsSystem* physics_ = nullptr;
  InputSource* input_ = nullptr;
  InputRecorder* recorder_ = nullptr;
  std::function<std::optional<Vector2>()> pointerSource_;
  std::vector<std::pair<int, std::function<void()>>> hooks_[static_cast<size_t>(FramePoint::kCount)];
  int nextHookId_ = 1;
  int sceneLoadedListener_ = 0;
  int64_t stepUnits_ = kTimeUnitsPerSecond / 50;
  int maxStepsPerFrame_ = 8;
  int64_t accumulator_ = 0;
  int64_t timeUnits_ = 0;
  int64_t runUnits_ = 0;
  int64_t frame_ = 0;
  int64_t physicsTicks_ = 0;
  bool quitRequested_ = false;
  bool shutDown_ = false;
};

}  // namespace shamble
