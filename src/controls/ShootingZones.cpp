#include "controls/ShootingZones.h"

namespace shamble {

namespace {

// Strict inside the screen; a bound on its edge (0 or 1) is no bound at all.
bool Inside(const ZoneBounds& b, float x, float y) {
  return (b.x0 <= 0.0f || x > b.x0) && (b.x1 >= 1.0f || x < b.x1) && (b.y0 <= 0.0f || y > b.y0) &&
         (b.y1 >= 1.0f || y < b.y1);
}

}  // namespace

ShootingZone ShootingZoneAt(float x, float y) {
  if (Inside(kFireZone, x, y)) return ShootingZone::Fire;
  if (Inside(kReloadZone, x, y)) return ShootingZone::Reload;
  if (Inside(kTurretZone, x, y)) return ShootingZone::Turret;
  if (Inside(kMineZone, x, y)) return ShootingZone::Mine;
  return ShootingZone::None;
}

}  // namespace shamble
