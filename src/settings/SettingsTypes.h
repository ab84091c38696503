#pragma once

namespace shamble {

class TypeRegistry;

// The graphics, resolution and colour settings' components and class-wide values.
void RegisterSettingsTypes(TypeRegistry& registry);

}  // namespace shamble
