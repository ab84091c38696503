#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace shamble {

// The C key hides and shows the HUD and the minimap together.
class HUDToggle : public Component {
 public:
  Ref<Canvas> hudCanvas;
  Ref<Camera> minimapCamera;  // may be left empty: a level without a minimap

  void Tick() override;
  void ToggleHUD();
  // False while C has hidden the HUD: the pause's button goes with it (Tab and Start still pause).
  bool hudVisible() const { return isHudVisible; }

 private:
  bool isHudVisible = true;
};

}  // namespace shamble
