#include "world/DeviceBoxManager.h"

#include <algorithm>

#include "state/PlayerShootingState.h"

namespace shamble {

void DeviceBoxManager::OnCreate() {
  remainingMines = maxMines;
  remainingTurrets = maxTurrets;
}

bool DeviceBoxManager::TryGiveResources() {
  const int32_t carried = PlayerShootingState::curmines;
  // The limit is the box's own stock size, not the player's capacity: a full box may leave the
  // player with more mines than a level start gives. A box smaller than what the player carries
  // hands over nothing rather than taking mines back.
  const int32_t mines =
      carried < PlayerShootingState::mines ? std::max(0, std::min(maxMines - carried, remainingMines)) : 0;
  const bool turret = !PlayerShootingState::turret && remainingTurrets >= 1;
  PlayerShootingState::curmines += mines;
  if (turret) PlayerShootingState::turret = true;
  remainingMines -= mines;
  if (turret) remainingTurrets -= 1;
  return mines > 0 || turret;
}

}  // namespace shamble
