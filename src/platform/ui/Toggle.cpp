#include "platform/ui/Toggle.h"

namespace shamble {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

void Toggle::Click() {
  if (interactable) SetIsOn(!isOn_);
}

// A scene file sets the state before creation; the graphic has to catch up.
void Toggle::OnCreate() { ShowGraphic(); }

void Toggle::ShowGraphic() {
  if (Image* image = graphic.Get()) image->SetEnabled(isOn_);
}

}  // namespace shamble
