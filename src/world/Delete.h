#pragma once

#include "platform/core/Component.h"

namespace shamble {

// Removes its object a set time after creation: effects, decals, blasts.
class Delete : public Component {
 public:
  float timer = 0.0f;  // seconds; 0 keeps the object for ever

  void OnCreate() override;
};

}  // namespace shamble
