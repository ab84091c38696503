#pragma once

namespace shamble {

class World;

// Leaves the level for the main menu as Escape does: the money of this run is lost, the cards
// are kept, nothing is stored.
void LeaveLevel(World& world);

}  // namespace shamble
