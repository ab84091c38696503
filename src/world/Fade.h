#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Sprite.h"

namespace shamble {

// Fades a sprite to transparent after a wait and then, unless told not to, removes the object.
// Enabling it again starts over from an opaque sprite.
class Fade : public Component {
 public:
  Ref<Sprite> sprite;
  float speed = 1.0f;  // alpha falls by speed / 3 a second
  float wait = 0.0f;   // in units of three seconds
  bool destroy = true;

  void OnEnable() override;
  void Tick() override;

 private:
  float waittimer = 0.0f;
};

}  // namespace shamble
