#include "world/DeviceBoxManager.h"

#include <algorithm>

#include "state/GameState.h"

namespace shamble {

void DeviceBoxManager::OnCreate() {
  remainingMines = maxMines;
  remainingTurrets = maxTurrets;
}

bool DeviceBoxManager::TryGiveResources() {
  const int32_t carried = ThePlayer().weapon.curmines;
  // The limit is the box's own stock size, not the player's capacity: a full box may leave the
  // player with more mines than a level start gives. A box smaller than what the player carries
  // hands over nothing rather than taking mines back.
  const int32_t mines =
      carried < ThePlayer().weapon.mines ? std::max(0, std::min(maxMines - carried, remainingMines)) : 0;
  const bool turret = !ThePlayer().weapon.turret && remainingTurrets >= 1;
  ThePlayer().weapon.curmines += mines;
  if (turret) ThePlayer().weapon.turret = true;
  remainingMines -= mines;
  if (turret) remainingTurrets -= 1;
  return mines > 0 || turret;
}

}  // namespace shamble
