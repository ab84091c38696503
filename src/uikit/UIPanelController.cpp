/*
 * Shows one page of a panel at a time and ties its buttons to the page and visibility steps.
 * OnCreate binds the buttons and hides the panel; the switch methods move currentPageIndex, and
 * UpdatePageVisibility makes the page objects follow it. Where a step needs a reference that is
 * empty, it logs through Missing and ends there.
 */
#include "uikit/UIPanelController.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace shamble {

bool UIPanelController::Missing(const char* what, const char* step) const {
  Log::Error("UIPanelController on " + gameObject().name() + ": " + what + " is not assigned; " + step +
             " stops");
  return true;
}

void UIPanelController::OnCreate() {
  // Bound ahead of the checks, so a reference missing further down still leaves the panel
  // openable.
  if (OpenButton) bindings.Add(*OpenButton, [this] { ShowUIPanel(); });
  if (!UIPanel) {
    Missing("UIPanel", "creation");
    return;
  }
  UIPanel->SetActive(false);
  if (!LeftButton) {
    Missing("LeftButton", "creation");
    return;
  }
  bindings.Add(*LeftButton, [this] { SwitchToPreviousPage(); });
  if (!RightButton) {
    Missing("RightButton", "creation");
    return;
  }
  bindings.Add(*RightButton, [this] { SwitchToNextPage(); });
  if (!ExitButton) {
    Missing("ExitButton", "creation");
    return;
  }
  bindings.Add(*ExitButton, [this] { HideUIPanel(); });
  UpdatePageVisibility();
}

void UIPanelController::ShowUIPanel() {
  if (!UIPanel) {
    Missing("UIPanel", "ShowUIPanel");
    return;
  }
  UIPanel->SetActive(true);
}

void UIPanelController::HideUIPanel() {
  if (!UIPanel) {
    Missing("UIPanel", "HideUIPanel");
    return;
  }
  UIPanel->SetActive(false);
}

void UIPanelController::UpdatePageVisibility() {
  for (size_t i = 0; i < Pages.size(); ++i) {
    GameObject* page = Pages[i].Get();
    if (!page) {
      Missing(("Pages[" + std::to_string(i) + "]").c_str(), "UpdatePageVisibility");
      return;
    }
    page->SetActive(static_cast<int32_t>(i) == currentPageIndex);
  }
}

void UIPanelController::SwitchToPreviousPage() {
  if (currentPageIndex <= 0) return;
  --currentPageIndex;
  UpdatePageVisibility();
}

void UIPanelController::SwitchToNextPage() {
  // The cast comes before the subtraction: with no pages the limit is -1 and index 0 returns here,
  // whereas unsigned 0 - 1 would wrap to a huge limit.
  if (currentPageIndex >= static_cast<int32_t>(Pages.size()) - 1) return;
  ++currentPageIndex;
  UpdatePageVisibility();
}

}  // namespace shamble
