#pragma once

#include "platform/core/Component.h"

namespace shamble {

// The aim's zoom moves the main camera along z, which an orthographic camera does not see: this
// turns that distance into the camera's half height, so the zoom keys, wheel and buttons still
// work in the editor.
class OrthographicZoom : public Component {
 public:
  float sizePerUnit = 1.0f;  // half the view's narrower side per unit of distance

  void LateTick() override;
};

}  // namespace shamble
