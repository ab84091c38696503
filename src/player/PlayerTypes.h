#pragma once

namespace shamble {

class TypeRegistry;

// The player's component types (the player, its aim, camera and weapon) and the class-wide
// fields of Player, PlayerAIM and PlayerShooting.
void RegisterPlayerTypes(TypeRegistry& registry);

}  // namespace shamble
