#pragma once

namespace shamble {

// The weapon's buttons of the touch layout, by where a finger lies in screen fractions from the
// bottom-left corner: fire in the lower-right corner, reload directly above it, turret and mine to
// the left of fire along the bottom edge. Every bound is strict, so a finger on an edge presses
// nothing.
enum class ShootingZone { None, Fire, Reload, Turret, Mine };

ShootingZone ShootingZoneAt(float x, float y);

}  // namespace shamble
