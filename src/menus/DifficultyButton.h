#pragma once

#include <cstdint>

#include "platform/core/Component.h"

namespace shamble {

// On a UI button: its clicks choose `difficulty` through the scene's GameManager.
class DifficultyButton : public Component {
 public:
  int32_t difficulty = 1;

  void OnCreate() override;
  void Choose();
};

}  // namespace shamble
