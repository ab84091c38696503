#include "hud/HintText.h"

#include "platform/core/GameObject.h"
#include "platform/locale/Localization.h"
#include "platform/render/TextMesh.h"

namespace shamble {

const StringRef& HintText::Choose(HudMode mode) const {
  if (mode == HudMode::Mouse && !mouse.empty()) return mouse;
  if (mode == HudMode::Gamepad && !gamepad.empty()) return gamepad;
  return touch;
}

void HintText::OnCreate() {
  const StringRef& ref = Choose(CurrentHudMode());
  // Without a language loaded (tools, bare tests) the TextMesh keeps the text the level gave it.
  if (ref.empty() || !Localization::SelectedLocale()) return;
  shown_.SetRef(ref);
  binding_ = shown_.Bind([this](const std::string& text) {
    if (TextMesh* mesh = GetComponent<TextMesh>()) mesh->text = text;
  });
}

}  // namespace shamble
