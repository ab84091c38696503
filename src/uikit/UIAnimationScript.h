#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"
#include "platform/ui/RectFrame.h"

namespace shamble {

// Bobs its UI element up and down for ever along a sine: something that invites a tap.
class UIAnimationScript : public Component {
 public:
  float bounceHeight = 10.0f;  // in the element's position units
  float bounceSpeed = 1.0f;    // radians a second

  void OnCreate() override;
  Sequence BounceAnimation();

 private:
  Ref<RectFrame> rectFrame;
};

}  // namespace shamble
