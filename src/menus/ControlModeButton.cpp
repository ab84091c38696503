#include "menus/ControlModeButton.h"

#include "menus/MainMenu.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Button.h"
#include "state/MainMenuState.h"

namespace shamble {

void ControlModeButton::OnCreate() {
  if (Button* button = GetComponent<Button>()) button->onClick.Add([this] { Switch(); });
}

// The mode is class-wide and the menu's creation sets it, so the caption follows it each frame.
void ControlModeButton::LateTick() {
  Label* label = caption.Get();
  if (!label) return;
  // The selected language's words; the fields are the English ones (and stand without a language).
  const bool mouse = MainMenuState::ControlMode == "Mouse";
  label->text = Localization::FindText({"Menu", mouse ? "controls_mouse" : "controls_touch"})
                    .value_or(mouse ? mouseText : touchText);
}

void ControlModeButton::Switch() {
  MainMenu* menu = world().FindObjectOfType<MainMenu>();
  if (!menu) {
    Log::Error("ControlModeButton \"" + gameObject().name() + "\": no MainMenu in the scene");
    return;
  }
  menu->SwitchControlMode();
}

}  // namespace shamble
