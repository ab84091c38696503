#pragma once

#include "platform/core/Component.h"
#include "state/ControlMode.h"

namespace shamble {

// A label for one way of playing: its object's label shows only while the control mode is
// `mode` (keys and mouse, or touch, which a gamepad plays through), so a screen that explains
// both ways says only what the player's way needs. Looked at every frame: M switches the mode.
class ControlModeLabel : public Component {
 public:
  ControlMode mode = ControlMode::Mouse;

  void Tick() override;
};

}  // namespace shamble
