/*
 * Steps only the systems that are active and enabled; the others stand still, their particles and
 * clock kept.
 */
#include "platform/render/ParticleSimulation.h"

#include "platform/core/World.h"
#include "platform/render/ParticleSystem.h"

namespace shamble {

void StepParticles(const World& world, float dt) {
  for (ParticleSystem* system : world.FindAll<ParticleSystem>()) {
    if (system->IsActiveAndEnabled()) system->Simulate(dt);
  }
}

}  // namespace shamble
