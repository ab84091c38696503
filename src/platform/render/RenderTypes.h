#pragma once

namespace shamble {

class TypeRegistry;

// Declares Camera, Sprite and TextMesh with their fields, so scenes can place them.
void RegisterRenderTypes(TypeRegistry& registry);

}  // namespace shamble
