#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace shamble {

// Jitters an object's local position around where it rested when the component was enabled.
// The shake re-arms itself when it runs out, so a positive duration shakes in cycles.
class CameraShake : public Component {
 public:
  Ref<GameObject> cameraTransform;  // empty: this object
  float shakeDuration = 1.0f;
  float shakeAmount = 0.1f;  // the jitter radius in world units
  float decreaseFactor = 1.0f;

  void OnCreate() override;
  void OnEnable() override;
  void Tick() override;

  void StartShake() { currentShakeDuration = shakeDuration; }

 private:
  Vector3 originalPos{};
  float currentShakeDuration = 0.0f;
};

}  // namespace shamble
