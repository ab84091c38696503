#pragma once

namespace shamble {

class TypeRegistry;

// The developer console's component types.
void RegisterDevtoolsTypes(TypeRegistry& registry);

}  // namespace shamble
