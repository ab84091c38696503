#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"

namespace shamble {

// The "1" key of the top row shows and hides a canvas, which starts hidden whatever the scene
// set.
class ToggleCanvasVisibility : public Component {
 public:
  Ref<Canvas> targetCanvas;

  void OnCreate() override;
  void Tick() override;
  void ToggleCanvas();

 private:
  bool isVisible = false;
};

}  // namespace shamble
