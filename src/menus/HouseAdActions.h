#pragma once

#include <string>

namespace shamble {

class World;

// Where a house ad's button goes in the game (its card's "action"): "customise" the colour
// screen, "play" the level the main menu has selected (as Play does), "shop" the menu's gun
// shop. An action the game does not know is a warning line and goes nowhere. False then.
bool FollowHouseAdAction(World& world, const std::string& action);

}  // namespace shamble
