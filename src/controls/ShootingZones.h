#pragma once

namespace shamble {

// The weapon's buttons of the touch layout, by where a finger lies in screen fractions from the
// bottom-left corner: fire in the lower-right corner, reload directly above it, turret and mine to
// the left of fire along the bottom edge. Every bound inside the screen is strict, so a finger on
// the line between two buttons presses neither; a bound on the screen's edge holds no finger back.
enum class ShootingZone { None, Fire, Reload, Turret, Mine };

// A zone's rectangle in screen fractions: left, bottom, right, top.
struct ZoneBounds {
  float x0, y0, x1, y1;
};

// The one drawing of the four zones: the weapon reads touches through them and the HUD puts its
// touch plates over them.
inline constexpr ZoneBounds kFireZone{0.8f, 0.0f, 1.0f, 0.3f};
inline constexpr ZoneBounds kReloadZone{0.8f, 0.3f, 1.0f, 0.5f};
inline constexpr ZoneBounds kTurretZone{0.7f, 0.0f, 0.8f, 0.15f};
inline constexpr ZoneBounds kMineZone{0.6f, 0.0f, 0.7f, 0.15f};

ShootingZone ShootingZoneAt(float x, float y);

}  // namespace shamble
