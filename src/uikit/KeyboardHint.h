#pragma once

#include "platform/core/Component.h"

namespace shamble {

// True when a key went down in this frame.
bool AnyKeyWentDown();

// A line of keyboard hints ("A/D, ←/→ · Return") that says nothing to a player without keys:
// on a device with a touch screen (a phone, a tablet) its object's label shows only once a key
// has been pressed on this screen (a tablet with a keyboard); elsewhere always. Looked at every
// frame, since a browser reports the touch screen only once it has seen a touch.
class KeyboardHint : public Component {
 public:
  void Tick() override;

 private:
  bool keySeen_ = false;
};

}  // namespace shamble
