#include "menus/MenuTextSize.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Label.h"

namespace shamble {

void MenuTextSize::OnCreate() {
  if (!Get<Label>())
    Log::Error("MenuTextSize on \"" + gameObject().name() + "\": no Label on its object; nothing is sized");
  // A template may carry one switched off (the help panel's button keeps its own size outside
  // the menu), so only a sizer that runs sizes at creation.
  if (enabled()) LateTick();
}

void MenuTextSize::LateTick() {
  if (Label* label = Get<Label>()) {
    const int shorter = std::min(Input::ScreenWidth(), Input::ScreenHeight());
    label->fontSize = std::max(8, Size * shorter / 100);
  }
}

}  // namespace shamble
