#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectFrame.h"

namespace shamble {

class Camera;

// Keeps the minimap camera on its object above the player, and its viewport a square in the
// upper-right corner whatever the screen's shape, so the map is never squashed on a phone held
// upright. A HUD frame, when given, is laid over the viewport to rim the map.
class MinimapFollow : public Component {
 public:
  float size = 0.3f;     // the square's side, as a fraction of the screen's shorter side
  float margin = 0.02f;  // from the corner, the same fraction
  float distance = 10.0f;
  Ref<RectFrame> frame;

  void OnCreate() override;
  void LateTick() override;

 private:
  void Place(Camera& camera) const;
};

}  // namespace shamble
