/*
 * Enables the object's label on each frame unless the device has a touch screen and no key has
 * gone down yet.
 */
#include "uikit/KeyboardHint.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/InputState.h"
#include "platform/input/Key.h"
#include "platform/ui/Label.h"

namespace shamble {

bool AnyKeyWentDown() {
  for (int i = 0; i < kKeyCount; ++i) {
    if (Input::Pressed(static_cast<Key>(i))) return true;
  }
  return false;
}

void KeyboardHint::Tick() {
  // Once set, the flag stays set and the key scan is skipped.
  keySeen_ = keySeen_ || AnyKeyWentDown();
  if (Label* label = Get<Label>()) label->SetEnabled(!Input::State().touchScreen() || keySeen_);
}

}  // namespace shamble
