#pragma once

#include "platform/core/Component.h"

namespace shamble {

// In a menu scene a gamepad is a mouse (the stick moves the pointer, A clicks) while this is
// enabled; the levels get their virtual touches back when it goes.
class MenuPointer : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace shamble
