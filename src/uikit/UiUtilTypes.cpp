/*
 * Enters the UI components in a TypeRegistry, each under a text name, with chained calls that pair
 * a field's name with a pointer to the member. The registry is the caller's and is only added to
 * here. Members left out of a chain, such as private working state, stay unknown to it.
 */
#include "uikit/UiUtilTypes.h"

#include "platform/data/TypeRegistry.h"
#include "uikit/ClosePanel.h"
#include "uikit/ControlModeLabel.h"
#include "uikit/FrameTimeLabel.h"
#include "uikit/KeyboardHint.h"
#include "uikit/LocalizeTextMesh.h"
#include "uikit/OpenUrlOnClick.h"
#include "uikit/PanelColumns.h"
#include "uikit/ToggleCanvasVisibility.h"
#include "uikit/ToggleUIPanel.h"
#include "uikit/UIAnimationScript.h"
#include "uikit/UIPanelController.h"
#include "uikit/UIPositionScaler.h"

namespace shamble {

// Name and member pointer are separate arguments, and the compiler does not check that they agree:
// renaming a member in C++ leaves its string as it was.
void RegisterUiUtilityTypes(TypeRegistry& r) {
  // currentPageIndex is not listed, being private, so a panel begins at its initial value, page 0.
  r.Add<UIPanelController>("UIPanelController")
      .Field("UIPanel", &UIPanelController::UIPanel)
      .Field("Title", &UIPanelController::Title)
      .Field("MainButton", &UIPanelController::MainButton)
      .Field("Description", &UIPanelController::Description)
      .Field("Pages", &UIPanelController::Pages)
      .Field("LeftButton", &UIPanelController::LeftButton)
      .Field("RightButton", &UIPanelController::RightButton)
      .Field("ExitButton", &UIPanelController::ExitButton)
      .Field("OpenButton", &UIPanelController::OpenButton);
  r.Add<ClosePanel>("ClosePanel")
      .Field("panel", &ClosePanel::panel)
      .Field("closeButton", &ClosePanel::closeButton);
  r.Add<ToggleUIPanel>("ToggleUIPanel")
      .Field("panel", &ToggleUIPanel::panel)
      .Field("toggleButton", &ToggleUIPanel::toggleButton)
      .Field("hideButton", &ToggleUIPanel::hideButton);
  r.Add<ToggleCanvasVisibility>("ToggleCanvasVisibility")
      .Field("targetCanvas", &ToggleCanvasVisibility::targetCanvas);
  r.Add<OpenUrlOnClick>("OpenUrlOnClick").Field("url", &OpenUrlOnClick::url);
  // Only the two tuning values are listed; the component finds its RectFrame itself in OnCreate.
  r.Add<UIAnimationScript>("UIAnimationScript")
      .Field("bounceHeight", &UIAnimationScript::bounceHeight)
      .Field("bounceSpeed", &UIAnimationScript::bounceSpeed);
  r.Add<UIPositionScaler>("UIPositionScaler")
      .Field("referenceResolution", &UIPositionScaler::referenceResolution);
  r.Add<FrameTimeLabel>("FrameTimeLabel").Field("label", &FrameTimeLabel::label);
  r.Add<KeyboardHint>("KeyboardHint");
  // The names come from the whole of kControlModeNames, so an entry added to that table is passed
  // on without an edit here.
  r.Add<ControlModeLabel>("ControlModeLabel")
      .Enum("mode", &ControlModeLabel::mode,
            EnumNames<ControlMode>(kControlModeNames.begin(), kControlModeNames.end()));
  r.Add<PanelColumns>("PanelColumns")
      .Field("rows", &PanelColumns::rows)
      .Field("footer", &PanelColumns::footer)
      .Field("top", &PanelColumns::top)
      .Field("step", &PanelColumns::step)
      .Field("margin", &PanelColumns::margin)
      .Field("columnWidth", &PanelColumns::columnWidth)
      .Field("screenMargin", &PanelColumns::screenMargin);
  // ButtonRows has no include of its own above; its declaration arrives through one of the other
  // headers.
  r.Add<ButtonRows>("ButtonRows")
      .Field("minWidth", &ButtonRows::minWidth)
      .Field("minHeight", &ButtonRows::minHeight)
      .Field("gap", &ButtonRows::gap);
  r.Add<LocalizeTextMesh>("LocalizeTextMesh").Field("localizedString", &LocalizeTextMesh::localizedString);
}

}  // namespace shamble
