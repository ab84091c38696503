#pragma once

namespace shamble {

class TypeRegistry;

// The level's furniture: spawners, the exit, doors, teleports, the flashlight, the invisible
// wall and the level's sounds; and Finish's class-wide field.
void RegisterLevelTypes(TypeRegistry& registry);

}  // namespace shamble
