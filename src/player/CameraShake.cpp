/*
 * Jolts an object around its resting position for a set time, then puts it back and rearms the
 * timer, so with a positive shakeDuration the shaking resumes on the next tick while the component
 * stays enabled.
 */
#include "player/CameraShake.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace shamble {

namespace {

Vector3 InsideUnitSphere() {
  for (;;) {
    // Points in the cube's corners are drawn again, which keeps the spread even in all directions.
    const Vector3 p{Random::Between(-1.0f, 1.0f), Random::Between(-1.0f, 1.0f), Random::Between(-1.0f, 1.0f)};
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
  }
}

}  // namespace

void CameraShake::OnCreate() {
  if (!cameraTransform) cameraTransform = Ref<GameObject>(&gameObject());
}

void CameraShake::OnEnable() {
  if (cameraTransform) originalPos = cameraTransform->transform().localPosition();
}

void CameraShake::Tick() {
  GameObject* shaken = cameraTransform.Get();
  if (!shaken) return;
  if (currentShakeDuration > 0.0f) {
    // Offset from the stored position, not the current one, so the jolts do not add up to a drift.
    shaken->transform().SetLocalPosition(originalPos + InsideUnitSphere() * shakeAmount);
    currentShakeDuration -= Time::FrameSeconds() * decreaseFactor;
  } else {
    shaken->transform().SetLocalPosition(originalPos);
    currentShakeDuration = shakeDuration;
  }
}

}  // namespace shamble
