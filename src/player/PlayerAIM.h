#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/physics/RayHit.h"
#include "state/AimState.h"
#include "world/TargetSearch.h"

namespace shamble {

// Sits on the player's aim pivot, which carries the weapon. With touch control it turns the pivot
// to the nearest enemy no wall hides and marks it; with the mouse it turns to the cursor and
// draws a laser sight. In both it keeps the camera above the player at the chosen zoom.
class PlayerAIM : public Component {
 public:
  Ref<GameObject> Camera;
  Ref<GameObject> Marker;
  float maxdist = 10.0f;
  Ref<GameObject> Laser;
  Ref<GameObject> LaserDirection;
  Ref<GameObject> Point;
  float mindist = 100.0f;

  void OnCreate() override;
  void Tick() override;
  void LateTick() override;

  // The target of the last search; null when none qualified or it has gone since.
  GameObject* target() const { return nearest.Get(); }

 private:
  void FindTarget();
  void TouchZoom();
  void WheelZoom();
  void AimAtMouse();
  void LaserSight();

  Ref<GameObject> nearest;
  std::optional<RayHit> hit2;
  TargetSearch search;
  // The beam's thickness and the dot's size as the scene made them: hiding both in touch mode
  // scales them to 0, and a switch to the mouse must bring them back.
  float laserThickness = 1.0f;
  Vector3 pointScale{1.0f, 1.0f, 1.0f};
};

}  // namespace shamble
