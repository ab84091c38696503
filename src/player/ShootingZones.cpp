/*
 * Tests a finger position against four rectangles that share no point, so the order of the tests
 * is free.
 */
#include "player/ShootingZones.h"

namespace shamble {

ShootingZone ShootingZoneAt(float x, float y) {
  if (x > 0.8f && y < 0.3f) return ShootingZone::Fire;
  if (x > 0.8f && y > 0.3f && y < 0.5f) return ShootingZone::Reload;
  if (x > 0.7f && x < 0.8f && y < 0.15f) return ShootingZone::Turret;
  if (x > 0.6f && x < 0.7f && y < 0.15f) return ShootingZone::Mine;
  return ShootingZone::None;
}

}  // namespace shamble
