#pragma once

#include <cstdint>

#include "platform/core/Component.h"

namespace shamble {

// Scales a UI text with the screen: Size points of font for every whole 100 pixels of width.
class TextSize : public Component {
 public:
  int32_t Size = 0;

  void OnCreate() override;
};

}  // namespace shamble
