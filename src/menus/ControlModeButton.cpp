#include "menus/ControlModeButton.h"

#include <string_view>

#include "menus/MainMenu.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputState.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Button.h"
#include "state/GameState.h"
#include "state/MainMenuState.h"
#include "uikit/KeyboardHint.h"

namespace shamble {

void ControlModeButton::OnCreate() {
  if (Button* button = Get<Button>()) button->onClick.Add([this] { Switch(); });
}

// The mode is class-wide and the menu's creation sets it, so the caption follows it each frame.
void ControlModeButton::LateTick() {
  Label* label = caption.Get();
  if (!label) return;
  // The selected language's words; the fields are the English ones (and stand without a language).
  const bool mouse = Game().mainMenu.ControlMode == ControlMode::Mouse;
  label->text = Localization::FindText({"Menu", mouse ? "controls_mouse" : "controls_touch"})
                    .value_or(mouse ? mouseText : touchText);
  // A phone has no M key to press: on a touch screen the caption leaves its key out until a key
  // has been pressed (a tablet with a keyboard).
  keySeen_ = keySeen_ || AnyKeyWentDown();
  constexpr std::string_view kKey = " (M)";
  if (Input::State().touchScreen() && !keySeen_ && label->text.size() >= kKey.size() &&
      label->text.compare(label->text.size() - kKey.size(), kKey.size(), kKey) == 0)
    label->text.erase(label->text.size() - kKey.size());
}

void ControlModeButton::Switch() {
  MainMenu* menu = world().FindFirst<MainMenu>();
  if (!menu) {
    Log::Error("ControlModeButton \"" + gameObject().name() + "\": no MainMenu in the scene");
    return;
  }
  menu->SwitchControlMode();
}

}  // namespace shamble
