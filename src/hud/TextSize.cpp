/*
 * Sets the font size once, from the screen width at creation: Size 2 on 1280 pixels gives 2 × 12 =
 * 24.
 */
#include "hud/TextSize.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Label.h"

namespace shamble {

void TextSize::OnCreate() {
  Label* label = Get<Label>();
  if (!label) {
    Log::Error("TextSize on \"" + gameObject().name() + "\": no Label on its object; nothing is sized");
    return;
  }
  label->fontSize = Size * (Input::ScreenWidth() / 100);
}

}  // namespace shamble
