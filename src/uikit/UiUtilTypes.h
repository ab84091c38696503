#pragma once

namespace shamble {

class TypeRegistry;

// Panels, pages, toggles, the canvas key, the link button, the bobbing and the scaler.
void RegisterUiUtilityTypes(TypeRegistry& registry);

}  // namespace shamble
