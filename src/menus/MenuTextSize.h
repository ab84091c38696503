#pragma once

#include <cstdint>

#include "platform/core/Component.h"

namespace shamble {

// Sizes a menu label by the screen's shorter side: `Size` pixels of font for every 100 pixels of
// it, so a text fits its row on a phone held either way and on a wide desktop window alike.
class MenuTextSize : public Component {
 public:
  int32_t Size = 4;

  void OnCreate() override;
  void LateTick() override;
};

}  // namespace shamble
