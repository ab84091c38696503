#include "menus/ControlModeButton.h"

#include "menus/MainMenu.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "state/MainMenuState.h"

namespace shamble {

void ControlModeButton::OnCreate() {
  if (Button* button = GetComponent<Button>()) button->onClick.Add([this] { Switch(); });
}

void ControlModeButton::Tick() {
  if (Input::GetKeyDown(Key::M)) Switch();
}

// The mode is class-wide and the menu's creation sets it, so the caption follows it each frame.
void ControlModeButton::LateTick() {
  if (Label* label = caption.Get())
    label->text = MainMenuState::ControlMode == "Mouse" ? mouseText : touchText;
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
