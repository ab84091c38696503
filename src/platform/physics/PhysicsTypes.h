#pragma once

namespace shamble {

class TypeRegistry;

// Declares Body and the colliders with their settings, so scene files can use them.
void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace shamble
