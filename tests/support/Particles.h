#pragma once

#include "platform/core/Time.h"
#include "platform/render/ParticleSimulation.h"
#include "platform/runtime/Engine.h"

namespace shamble::test {

// Steps the particles after the late ticks, where the program's runner steps them.
inline int AddParticleSimulation(Engine& engine) {
  return engine.AddHook(FramePoint::AfterLateTick,
                        [&engine] { StepParticles(engine.world(), Time::FrameSeconds()); });
}

}  // namespace shamble::test
