/*
 * Refits the palette and its legend at creation and in every late tick, so a resized or turned
 * screen is followed without an event.
 */
#include "editor/PaletteLayout.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/RectFrame.h"

namespace shamble {

void PaletteLayout::OnCreate() {
  // Read before the first Fit, which overwrites the anchor; landscape restores its x from here.
  if (const RectFrame* frame = legend.Get()) legendAnchorMax_ = frame->anchorMax;
  Fit();
}

void PaletteLayout::LateTick() { Fit(); }

void PaletteLayout::Fit() const {
  RectFrame* frame = Get<RectFrame>();
  if (!frame) return;
  const float width = static_cast<float>(Input::ScreenWidth());
  const float height = static_cast<float>(Input::ScreenHeight());
  const bool portrait = height > width;
  // At 0.31, a portrait screen 1000 pixels high gives -310. A square one counts as landscape.
  frame->anchoredPosition.y = -(portrait ? portraitTopFraction * height : landscapeTop);
  if (RectFrame* text = legend.Get()) {
    text->anchorMax = {portrait ? portraitLegendRight : legendAnchorMax_.x, legendAnchorMax_.y};
  }
}

}  // namespace shamble
