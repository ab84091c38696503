/*
 * Hides the assigned panel when the assigned button is clicked; an empty reference to either costs
 * an error line and nothing more.
 */
#include "uikit/ClosePanel.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace shamble {

void ClosePanel::OnCreate() {
  if (!closeButton) {
    Log::Error("Close button is not assigned!");
    return;
  }
  bindings.Add(*closeButton, [this] { HidePanel(); });
}

void ClosePanel::HidePanel() {
  if (GameObject* p = panel.Get()) {
    p->SetActive(false);
  } else {
    Log::Error("Panel is not assigned!");
  }
}

}  // namespace shamble
