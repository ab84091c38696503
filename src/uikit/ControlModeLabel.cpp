#include "uikit/ControlModeLabel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "state/GameState.h"

namespace shamble {

void ControlModeLabel::Tick() {
  // Before the mode is known (a scene started on its own), the touch line stands in for both.
  const ControlMode now =
      Game().mainMenu.ControlMode == ControlMode::Mouse ? ControlMode::Mouse : ControlMode::Touch;
  if (Label* label = Get<Label>()) label->SetEnabled(now == mode);
}

}  // namespace shamble
