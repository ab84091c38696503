#include "level/FlashlightControl.h"

#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"

namespace shamble {

void FlashlightControl::OnCreate() {
  if (!flashlight) Log::Error("FlashlightControl \"" + gameObject().name() + "\": flashlight is not set");
}

void FlashlightControl::Tick() { CheckForWalls(); }

// The rays run from -cone/2 in steps of cone/n, so the last one stops a step short of +cone/2:
// with the defaults the fan covers -22.5 to +18 degrees.
void FlashlightControl::CheckForWalls() {
  Light2D* light = flashlight.Get();
  if (!light) return;  // reported at creation
  PhysicsWorld* physics = PhysicsWorld::Current();
  const Transform& at = light->transform();
  const Vector2 origin = at.position().XY();
  const Vector3 right = at.right();
  const float stepAngle = numberOfRays > 0 ? coneAngle / static_cast<float>(numberOfRays) : 0.0f;
  for (int32_t i = 0; physics && i < numberOfRays; ++i) {
    const float degrees = stepAngle * static_cast<float>(i) - coneAngle / 2.0f;
    const Vector2 direction = Quaternion::EulerZ(degrees).Rotate(right).XY();
    const auto hit = physics->CastRay(origin, direction, detectionRadius);
    if (hit && IsWall(hit->gameObject)) {
      light->SetEnabled(false);
      return;
    }
  }
  light->SetEnabled(true);
}

bool FlashlightControl::IsWall(const GameObject* obj) const {
  if (!obj) return false;
  for (const Ref<GameObject>& wall : wallSceneNodes) {
    if (wall.Get() == obj) return true;
  }
  return false;
}

}  // namespace shamble
