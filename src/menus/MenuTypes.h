#pragma once

namespace shamble {

class TypeRegistry;

// The menu scenes' component types and MainMenu's class-wide fields.
void RegisterMenuTypes(TypeRegistry& registry);

}  // namespace shamble
