#pragma once

namespace shamble {

class TypeRegistry;

// The level editor: its palette, placement and removal, the marker and the save file.
void RegisterEditorTypes(TypeRegistry& registry);

}  // namespace shamble
