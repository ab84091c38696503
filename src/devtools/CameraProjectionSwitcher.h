#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"

namespace shamble {

// The X key switches a camera (the scene's main camera unless one is given) between
// perspective and orthographic projection. It starts in perspective.
class CameraProjectionSwitcher : public Component {
 public:
  Ref<Camera> camera;  // may be left empty

  void OnCreate() override;
  void Tick() override;

 private:
  bool isOrthographic = false;
};

}  // namespace shamble
