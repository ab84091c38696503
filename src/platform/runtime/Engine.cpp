/*
 * Runs the game frame by frame: it advances the clock, polls input, takes fixed physics steps,
 * then ticks, draws and ends the world's frame. Time is counted in whole units, so adding up many
 * frames gathers no floating-point drift. One counter follows game time and stops while paused;
 * the other follows run time and goes on. Physics, GUI, recorder and pointer source are optional
 * and skipped when unset.
 */
#include "platform/runtime/Engine.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/store/Preferences.h"

namespace shamble {

int64_t Engine::SecondsToUnits(double seconds) {
  // The negated test also turns NaN into 0, so a bad delta cannot move the clock.
  if (!(seconds > 0.0)) return 0;
  return std::llround(seconds * static_cast<double>(kTimeUnitsPerSecond));
}

Engine::Engine() {
  Time::Reset();
  Input::Reset();
  Time::SetFixedStep(static_cast<float>(UnitsToSeconds(stepUnits_)));
  // A crash or a killed process then loses at most the changes of the current scene.
  sceneLoadedListener_ = world_.AddSceneLoadedListener([](const SceneInfo&) { Preferences::FlushIfDirty(); });
}

Engine::~Engine() { Shutdown(); }

void Engine::SetPhysicsRate(int ticksPerSecond, int maxStepsPerFrame) {
  if (ticksPerSecond <= 0) return;
  stepUnits_ = kTimeUnitsPerSecond / ticksPerSecond;
  maxStepsPerFrame_ = maxStepsPerFrame > 0 ? maxStepsPerFrame : 1;
  Time::SetFixedStep(static_cast<float>(UnitsToSeconds(stepUnits_)));
}

bool Engine::Start(int sceneIndex) {
  // The clocks are set with a zero delta before loading, so code run by the scene load sees the
  // current frame and time.
  Time::BeginFrame(frame_, time(), 0.0f);
  world_.sequences().BeginFrame(frame_, time());
  return world_.LoadSceneNow(sceneIndex);
}

void Engine::RunFrame(double deltaSeconds) {
  const int64_t runDelta = SecondsToUnits(deltaSeconds);
  // Read once per frame, so a pause set during the frame stops time from the next one.
  const int64_t deltaUnits = Time::paused() ? 0 : runDelta;
  const double now = time();
  const double runNow = runTime();
  Time::BeginFrame(frame_, now, static_cast<float>(UnitsToSeconds(deltaUnits)));
  world_.sequences().BeginFrame(frame_, now);
  RunHooks(FramePoint::FrameStart);

  Input::State().Poll(input_, frame_, runNow);
  // The frame's whole step, paused or not: the replay pauses where the game did.
  if (recorder_) recorder_->Capture(runNow, UnitsToSeconds(runDelta), Input::State());
  if (physics_ && pointerSource_) {
    if (std::optional<Vector2> pointer = pointerSource_()) physics_->PointerOver(*pointer);
  }
  ui_.Update(world_);

  // The remainder carries over: with a step of 20 units, a frame of 50 runs two steps and leaves
  // 10 for the next.
  accumulator_ += deltaUnits;
  for (int steps = 0; accumulator_ >= stepUnits_; ++steps) {
    if (steps == maxStepsPerFrame_) {
      // With a limit of 3 steps and 110 units waiting, 50 are left after the third; the modulo
      // keeps 10 and drops two whole steps.
      accumulator_ %= stepUnits_;  // a long stall is not caught up tick by tick
      break;
    }
    accumulator_ -= stepUnits_;
    PhysicsStep();
  }

  world_.RunPendingStarts();
  world_.RunTick();
  world_.RunSequences();
  world_.RunLateTick();
  RunHooks(FramePoint::AfterLateTick);
  RunHooks(FramePoint::Render);
  if (gui_) gui_->BeginFrame(Time::FrameSeconds());
  world_.RunGui();
  if (gui_) gui_->EndFrame();
  RunHooks(FramePoint::AfterGui);
  world_.EndFrame(UnitsToSeconds(timeUnits_ + deltaUnits));

  // The counters move last, so everything above worked with the values from the frame's start.
  timeUnits_ += deltaUnits;
  runUnits_ += runDelta;
  ++frame_;
}

int Engine::AddHook(FramePoint point, std::function<void()> hook) {
  hooks_[static_cast<size_t>(point)].emplace_back(nextHookId_, std::move(hook));
  return nextHookId_++;
}

void Engine::RemoveHook(int id) {
  // Ids are unique across the frame points, so each list is searched; an unknown id removes
  // nothing.
  for (auto& list : hooks_) {
    list.erase(
        std::remove_if(list.begin(), list.end(), [id](const auto& entry) { return entry.first == id; }),
        list.end());
  }
}

void Engine::RunHooks(FramePoint point) {
  // Hooks run in the order they were added. The list is walked in place, so a hook must not add or
  // remove hooks at its own point.
  for (const auto& [id, hook] : hooks_[static_cast<size_t>(point)]) hook();
}

void Engine::PhysicsStep() {
  Time::BeginPhysicsTick(UnitsToSeconds(physicsTicks_ * stepUnits_));
  world_.RunPendingStarts();
  // Transforms are synced after pending starts and before the world's physics tick; the simulation
  // steps last, after that tick has run.
  if (physics_) physics_->SyncTransforms();
  world_.RunPhysicsTick();
  if (physics_) physics_->Step(static_cast<float>(UnitsToSeconds(stepUnits_)));
  ++physicsTicks_;
  Time::EndPhysicsTick();
}

void Engine::Shutdown() {
  // The destructor calls this too, so a second call must do nothing.
  if (shutDown_) return;
  shutDown_ = true;
  world_.RemoveSceneLoadedListener(sceneLoadedListener_);
  Preferences::FlushIfDirty();
}

}  // namespace shamble
