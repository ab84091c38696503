#pragma once

namespace shamble {

class TypeRegistry;

// The developer hotkeys: walking through walls, removing enemies, the camera's projection.
void RegisterHotkeyTypes(TypeRegistry& registry);

}  // namespace shamble
