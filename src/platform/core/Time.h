#pragma once

#include <cstdint>

namespace shamble {

// The game's clock, set by the frame loop. Game time is kept in double precision so a long
// session does not lose sub-millisecond steps.
class Time {
 public:
  // Seconds since the last frame; inside a physics tick, the fixed step.
  static float FrameSeconds() { return inPhysicsTick_ ? stepSeconds_ : frameSeconds_; }
  static float StepSeconds() { return stepSeconds_; }
  // Game time at the start of the current frame (or of the current physics tick inside one).
  static double Now() { return inPhysicsTick_ ? fixedTime_ : time_; }
  static int64_t FrameCount() { return frameCount_; }
  static bool InPhysicsTick() { return inPhysicsTick_; }
  // A paused game's frames take no time: no physics ticks, no game time, a delta of 0. Input,
  // the UI and the ticks go on, so the game sees when to go on.
  static bool paused() { return paused_; }
  static void SetPaused(bool paused) { paused_ = paused; }

  // For the frame loop only.
  static void BeginFrame(int64_t frame, double time, float deltaTime);
  static void SetFixedStep(float stepSeconds) { stepSeconds_ = stepSeconds; }
  static void BeginPhysicsTick(double fixedTime);
  static void EndPhysicsTick() { inPhysicsTick_ = false; }
  static void Reset();

 private:
  static inline double time_ = 0.0;
  static inline double fixedTime_ = 0.0;
  static inline float frameSeconds_ = 0.0f;
  static inline float stepSeconds_ = 0.02f;
  static inline int64_t frameCount_ = 0;
  static inline bool inPhysicsTick_ = false;
  static inline bool paused_ = false;
};

}  // namespace shamble
