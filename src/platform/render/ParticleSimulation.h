#pragma once

namespace shamble {

class World;

// Steps every active particle system of the world by `dt` seconds of game time. The program
// calls it in every frame after the late ticks, so what the game started in its ticks moves in
// the same frame.
void StepParticles(const World& world, float dt);

}  // namespace shamble
