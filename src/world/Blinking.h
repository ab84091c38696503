#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace shamble {

// Switches another object on and off at a fixed period, starting on its first frame tick.
class Blinking : public Component {
 public:
  Ref<GameObject> go;
  float time = 0.0f;  // seconds between two switches

  void OnCreate() override;
  void Tick() override;

 private:
  float timer = 0.0f;
};

}  // namespace shamble
