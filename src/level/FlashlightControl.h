#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/render/Light2D.h"

namespace shamble {

// Puts its light out while a fan of rays from the light meets one of the listed walls first.
class FlashlightControl : public Component {
 public:
  Ref<Light2D> flashlight;
  float detectionRadius = 5.0f;
  float coneAngle = 45.0f;  // degrees
  int32_t numberOfRays = 10;
  std::vector<Ref<GameObject>> wallSceneNodes;

  void OnCreate() override;
  void Tick() override;

  void CheckForWalls();
  bool IsWall(const GameObject* obj) const;
};

}  // namespace shamble
