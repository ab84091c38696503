#include "platform/render/ParticleSimulation.h"

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Engine.h"

namespace shamble {

void StepParticles(const World& world, float dt) {
  for (ParticleSystem* system : world.FindObjectsOfType<ParticleSystem>()) {
    if (system->IsActiveAndEnabled()) system->Simulate(dt);
  }
}

int AddParticleSimulation(Engine& engine) {
  return engine.AddHook(FramePoint::AfterLateTick,
                        [&engine] { StepParticles(engine.world(), Time::DeltaTime()); });
}

}  // namespace shamble
