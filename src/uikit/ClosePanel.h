/*
 * Ties one button's click to hiding one panel; `bindings` holds the listener from OnCreate until
 * OnDestroy takes it off again.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "uikit/ButtonBindings.h"

namespace shamble {

// A button that hides a panel.
class ClosePanel : public Component {
 public:
  Ref<GameObject> panel;
  Ref<Button> closeButton;

  void OnCreate() override;
  void OnDestroy() override { bindings.RemoveAll(); }
  void HidePanel();

 private:
  ButtonBindings bindings;
};

}  // namespace shamble
