#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "uikit/ButtonBindings.h"

namespace shamble {

// A panel of pages with previous, next and exit buttons. The panel starts hidden; a control of
// the scene calls ShowUIPanel. Reopened, it shows the page last viewed.
class UIPanelController : public Component {
 public:
  Ref<GameObject> UIPanel;
  Ref<Label> Title;        // the panel's own texts: the component leaves them alone
  Ref<Button> MainButton;  // likewise
  Ref<Label> Description;
  std::vector<Ref<GameObject>> Pages;
  Ref<Button> LeftButton;
  Ref<Button> RightButton;
  Ref<Button> ExitButton;
  // The control that opens the panel (the engine's buttons bind no methods by themselves); may be
  // left empty when code calls ShowUIPanel.
  Ref<Button> OpenButton;

  void OnCreate() override;
  void OnDestroy() override { bindings.RemoveAll(); }

  void ShowUIPanel();
  void HideUIPanel();
  void SwitchToPreviousPage();
  void SwitchToNextPage();
  void UpdatePageVisibility();

  int32_t currentPage() const { return currentPageIndex; }

 private:
  // A scene left a reference empty: the step stops here, said with the object and the step.
  bool Missing(const char* what, const char* step) const;

  int32_t currentPageIndex = 0;
  ButtonBindings bindings;
};

}  // namespace shamble
