#pragma once

namespace shamble {

class TypeRegistry;

// Declares Camera, Sprite, TextMesh, ParticleSystem, Light2D and PostProcessVolume with their
// fields, so scenes can place them.
void RegisterRenderTypes(TypeRegistry& registry);

}  // namespace shamble
