#pragma once

namespace shamble {

class TypeRegistry;

// Declares the level's pause screen.
void RegisterPauseTypes(TypeRegistry& registry);

}  // namespace shamble
