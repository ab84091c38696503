#pragma once

#include "platform/ui/Listeners.h"
#include "platform/ui/Selectable.h"

namespace shamble {

class Button : public Selectable {
 public:
  Listeners<> onClick;

  // Also what code calls to press the button itself; nothing happens when not interactable.
  void Click() override {
    if (interactable) onClick.Invoke();
  }
};

}  // namespace shamble
