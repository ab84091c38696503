#include "menus/TextMeshToggle.h"

#include "menus/TextMeshManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "state/GameState.h"

namespace shamble {

void TextMeshToggle::OnCreate() {
  if (Button* button = Get<Button>()) button->onClick.Add([this] { Toggle(); });
  // The screen opens showing whether the story texts are on, not only after a click.
  TextMeshManager* manager = Game().textMeshManager.Instance.Get();
  if (manager && feedbackText) {
    manager->feedbackText = feedbackText;
    manager->UpdateFeedbackText();
  }
}

void TextMeshToggle::Toggle() {
  TextMeshManager* manager = Game().textMeshManager.Instance.Get();
  if (!manager) {
    Log::Error("TextMeshToggle \"" + gameObject().name() + "\": no TextMeshManager is running");
    return;
  }
  if (feedbackText) manager->feedbackText = feedbackText;
  manager->ToggleTextMeshes();
}

}  // namespace shamble
