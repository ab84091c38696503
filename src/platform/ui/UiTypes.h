#pragma once

namespace shamble {

class TypeRegistry;

// Canvas, RectFrame, Image, Label, Button, Toggle and Dropdown with their fields, as scene and
// template files name them.
void RegisterUiTypes(TypeRegistry& registry);

}  // namespace shamble
