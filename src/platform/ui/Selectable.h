#pragma once

#include "platform/core/Component.h"

namespace shamble {

// A widget that acts on a click of its frame: the UI pass calls Click when a press and its
// release both land on it (or on a child that does not catch the pointer itself).
class Selectable : public Component {
 public:
  // A widget that is not interactable still catches the pointer but does nothing.
  bool interactable = true;

  virtual void Click() = 0;
};

}  // namespace shamble
