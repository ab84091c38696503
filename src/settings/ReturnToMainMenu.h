#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

namespace shamble {

// The way back from the settings and customisation screens: its button's click, or Escape,
// loads scene 0, as Escape does in a level.
class ReturnToMainMenu : public Component {
 public:
  Ref<Button> button;  // empty: the button of this object, if any

  void OnCreate() override;
  void Tick() override;
};

}  // namespace shamble
