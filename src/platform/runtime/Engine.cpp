#include "platform/runtime/Engine.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/store/Preferences.h"

namespace shamble {

int64_t Engine::SecondsToUnits(double seconds) {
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
  Time::BeginFrame(frame_, time(), 0.0f);
  world_.sequences().BeginFrame(frame_, time());
  return world_.LoadSceneNow(sceneIndex);
}

void Engine::RunFrame(double deltaSeconds) {
  const int64_t deltaUnits = SecondsToUnits(deltaSeconds);
  const double now = time();
  Time::BeginFrame(frame_, now, static_cast<float>(UnitsToSeconds(deltaUnits)));
  world_.sequences().BeginFrame(frame_, now);

  Input::State().Poll(input_, frame_, now);
  if (recorder_) recorder_->Capture(now, UnitsToSeconds(deltaUnits), Input::State());
  if (physics_ && pointerSource_) {
    if (std::optional<Vector2> pointer = pointerSource_()) physics_->PointerOver(*pointer);
  }

  accumulator_ += deltaUnits;
  for (int steps = 0; accumulator_ >= stepUnits_; ++steps) {
    if (steps == maxStepsPerFrame_) {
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
  world_.RunGui();
  world_.EndFrame(UnitsToSeconds(timeUnits_ + deltaUnits));

  timeUnits_ += deltaUnits;
  ++frame_;
}

void Engine::PhysicsStep() {
  Time::BeginPhysicsTick(UnitsToSeconds(physicsTicks_ * stepUnits_));
  world_.RunPendingStarts();
  if (physics_) physics_->SyncTransforms();
  world_.RunPhysicsTick();
  if (physics_) physics_->Step(static_cast<float>(UnitsToSeconds(stepUnits_)));
  ++physicsTicks_;
  Time::EndPhysicsTick();
}

void Engine::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  world_.RemoveSceneLoadedListener(sceneLoadedListener_);
  Preferences::FlushIfDirty();
}

}  // namespace shamble
