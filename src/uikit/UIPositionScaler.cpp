/*
 * Fits an element to the screen by working out its scale and position afresh from a stored design
 * position. OnCreate stores that position, subscribes to the frame's size changes and scales once;
 * each later change runs the same calculation, and OnDestroy unsubscribes.
 */
#include "uikit/UIPositionScaler.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"

namespace shamble {

void UIPositionScaler::OnCreate() {
  rectFrame = Get<RectFrame>();
  if (!rectFrame) {
    Log::Error("UIPositionScaler: No RectFrame found on " + gameObject().name());
    return;
  }
  // Must be read before the first scaling, which overwrites anchoredPosition.
  designPosition = rectFrame->anchoredPosition;
  listener = rectFrame->onSizeChanged.Add([this] { ScalePositionAndSize(); });
  ScalePositionAndSize();
}

void UIPositionScaler::OnDestroy() {
  if (RectFrame* frame = rectFrame.Get(); frame && listener >= 0) frame->onSizeChanged.Remove(listener);
}

void UIPositionScaler::ScalePositionAndSize() {
  RectFrame* frame = rectFrame.Get();
  if (!frame) return;
  if (!(referenceResolution.x > 0.0f) || !(referenceResolution.y > 0.0f)) {
    Log::Error("UIPositionScaler on " + gameObject().name() +
               ": referenceResolution must be above 0 on both axes; the element is left as it is");
    return;
  }
  const Vector2 screen = Canvas::ScreenSize();
  const float sx = screen.x / referenceResolution.x;
  const float sy = screen.y / referenceResolution.y;
  const float s = std::min(sx, sy);
  frame->SetScale({s, s});
  // With factors 0.5 and 1, a design position of (100, 40) becomes (50, 40), at scale 0.5.
  frame->anchoredPosition = {sx * designPosition.x, sy * designPosition.y};
}

}  // namespace shamble
