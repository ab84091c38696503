#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "uikit/ButtonBindings.h"

namespace shamble {

// A panel that controls of the scene show and hide; it starts hidden. Only the panel's own flag
// counts: under a hidden parent it still flips.
class ToggleUIPanel : public Component {
 public:
  Ref<GameObject> panel;
  // The controls that call TogglePanel and HidePanelOnClick; either may be left empty.
  Ref<Button> toggleButton;
  Ref<Button> hideButton;

  void OnCreate() override;
  void OnDestroy() override { bindings.RemoveAll(); }
  void TogglePanel();
  void HidePanelOnClick();

 private:
  GameObject* Panel(const char* step) const;

  ButtonBindings bindings;
};

}  // namespace shamble
