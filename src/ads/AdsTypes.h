#pragma once

namespace shamble {

class TypeRegistry;

// The advertising components and their class-wide fields.
void RegisterAdsTypes(TypeRegistry& registry);

}  // namespace shamble
