#pragma once

namespace shamble {

class TypeRegistry;

// The menu scenes' component types.
void RegisterMenuTypes(TypeRegistry& registry);

}  // namespace shamble
