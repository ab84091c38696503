#include "hud/HintText.h"

#include "platform/core/GameObject.h"
#include "platform/locale/Localization.h"
#include "platform/render/TextMesh.h"
#include "uikit/LocalizeTextMesh.h"

namespace shamble {

const StringRef& HintText::Choose(HudMode mode) const {
  if (mode == HudMode::Mouse && !mouse.empty()) return mouse;
  if (mode == HudMode::Gamepad && !gamepad.empty()) return gamepad;
  return touch;
}

void HintText::OnCreate() { Show(CurrentHudMode()); }

void HintText::LateTick() {
  if (CurrentHudMode() != mode_) Show(CurrentHudMode());
}

void HintText::Show(HudMode mode) {
  mode_ = mode;
  const StringRef& ref = Choose(mode);
  if (ref.empty() || &ref == showing_) return;
  showing_ = &ref;
  // The hint's own localizer (the Hint template has one) follows this entry instead of its
  // neutral one.
  if (LocalizeTextMesh* localizer = Get<LocalizeTextMesh>()) {
    localizer->localizedString.SetRef(ref);
    return;
  }
  // Without a language loaded (tools, bare tests) the TextMesh keeps the text the level gave it.
  if (!Localization::SelectedLocale()) return;
  shown_.SetRef(ref);
  binding_ = shown_.Bind([this](const std::string& text) {
    if (TextMesh* mesh = Get<TextMesh>()) mesh->text = text;
  });
}

}  // namespace shamble
