#pragma once

namespace shamble {

class TypeRegistry;

// The component types of the localization package that scene files may name.
void RegisterLocaleTypes(TypeRegistry& registry);

}  // namespace shamble
