#pragma once

#include <cstdint>

#include "platform/core/Component.h"

namespace shamble {

// A supply box's limited stock of mines and turrets, handed over when the player bumps into it.
class DeviceBoxManager : public Component {
 public:
  int32_t maxMines = 6;  // the stock, and the fill-up limit of a hand-over
  int32_t maxTurrets = 1;
  int32_t remainingMines = 0;
  int32_t remainingTurrets = 0;

  void OnCreate() override;
  // Fills the player's mines up to the box's own maxMines and gives a turret if the player has
  // none; true when anything changed hands.
  bool TryGiveResources();
};

}  // namespace shamble
