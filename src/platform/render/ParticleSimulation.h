#pragma once

namespace shamble {

class Engine;
class World;

// Steps every active particle system of the world by `dt` seconds of game time.
void StepParticles(const World& world, float dt);

// Steps the particles in every frame of `engine` after the late ticks, so what the game started
// in its ticks moves in the same frame. Returns the hook's id (Engine::RemoveHook).
int AddParticleSimulation(Engine& engine);

}  // namespace shamble
