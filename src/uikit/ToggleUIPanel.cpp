/*
 * Clicks flip or clear the panel's own active flag, and each step gets the panel through Panel,
 * which logs the step's name when the reference is empty.
 */
#include "uikit/ToggleUIPanel.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace shamble {

GameObject* ToggleUIPanel::Panel(const char* step) const {
  GameObject* p = panel.Get();
  if (!p)
    Log::Error("ToggleUIPanel on " + gameObject().name() + ": panel is not assigned; " + step + " stops");
  return p;
}

void ToggleUIPanel::OnCreate() {
  if (toggleButton) bindings.Add(*toggleButton, [this] { TogglePanel(); });
  if (hideButton) bindings.Add(*hideButton, [this] { HidePanelOnClick(); });
  // Comes after the bindings, so with no panel the buttons still respond, each click logging its
  // own error.
  if (GameObject* p = Panel("creation")) p->SetActive(false);
}

void ToggleUIPanel::TogglePanel() {
  if (GameObject* p = Panel("TogglePanel")) p->SetActive(!p->ownActive());
}

void ToggleUIPanel::HidePanelOnClick() {
  if (GameObject* p = Panel("HidePanelOnClick"); p && p->ownActive()) p->SetActive(false);
}

}  // namespace shamble
