#pragma once

namespace shamble {

class TypeRegistry;

// The audio module's component types ("SoundSource") and their fields.
void RegisterAudioTypes(TypeRegistry& registry);

}  // namespace shamble
