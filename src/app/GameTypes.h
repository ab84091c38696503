#pragma once

namespace shamble {

class TypeRegistry;

// Every game component type with its public fields, and every class-wide field as "Class.field".
void RegisterGameTypes(TypeRegistry& registry);

}  // namespace shamble
