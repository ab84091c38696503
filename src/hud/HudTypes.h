#pragma once

namespace shamble {

class TypeRegistry;

// Declares the HUD's component types: the gauges, the HUD toggle, hint and UI text sizing, the
// joystick image, the pass-card icons and the minimap.
void RegisterHudTypes(TypeRegistry& registry);

}  // namespace shamble
