#pragma once

namespace shamble {

class TypeRegistry;

// Every component type and class-wide field that scene files may name: the engine's and the game's.
void RegisterAllTypes(TypeRegistry& registry);

}  // namespace shamble
