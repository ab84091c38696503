#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

namespace shamble {

// Stretches the touch-joystick image over the joystick zone the player reads: from the lower-left
// anchor the scene gives it, (0, 0), up to (joystick size, 1.5 × joystick size) of the screen.
class JSize : public Component {
 public:
  void OnCreate() override;

 private:
  Ref<Image> I;
};

}  // namespace shamble
