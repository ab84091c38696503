/*
 * Frame and physics-tick times are stored separately, and inPhysicsTick_ selects which the getters
 * report. BeginFrame leaves that flag alone; EndPhysicsTick or Reset clears it.
 */
#include "platform/core/Time.h"

namespace shamble {

void Time::BeginFrame(int64_t frame, double time, float deltaTime) {
  frameCount_ = frame;
  time_ = time;
  frameSeconds_ = deltaTime;
}

void Time::BeginPhysicsTick(double fixedTime) {
  fixedTime_ = fixedTime;
  inPhysicsTick_ = true;
}

void Time::Reset() {
  time_ = 0.0;
  fixedTime_ = 0.0;
  frameSeconds_ = 0.0f;
  stepSeconds_ = 0.02f;
  frameCount_ = 0;
  inPhysicsTick_ = false;
  paused_ = false;
}

}  // namespace shamble
