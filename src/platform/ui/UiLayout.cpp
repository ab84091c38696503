/*
 * Finds an object's place on the screen by recursing up to a canvas or the root, then applying
 * each frame's anchors, size, pivot and scale on the way back down. Nothing is cached, so a call
 * reflects the frames as they are now.
 */
#include "platform/ui/UiLayout.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectFrame.h"

namespace shamble {

namespace {

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

UiPlacement Screen() { return {{}, {1.0f, 1.0f}, Canvas::ScreenSize()}; }

}  // namespace

UiRect UiPlacement::Rect() const {
  Vector2 a = origin;
  Vector2 b = origin + Mul(scale, size);
  // A negative scale mirrors the frame; its rectangle is still the one it covers.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

UiPlacement PlaceOnScreen(const GameObject& object) {
  if (object.Get<Canvas>()) return Screen();
  const Transform* parent = object.transform().parent();
  UiPlacement outer = parent ? PlaceOnScreen(parent->gameObject()) : Screen();
  const RectFrame* frame = object.Get<RectFrame>();
  if (!frame) return outer;

  Vector2 low = Mul(frame->anchorMin, outer.size);
  Vector2 high = Mul(frame->anchorMax, outer.size);
  UiPlacement placed;
  placed.size = (high - low) + frame->sizeDelta;
  Vector2 pivotAt = low + Mul(high - low, frame->pivot) + frame->anchoredPosition;
  Vector2 scale = frame->scale();
  // Scaling keeps the pivot in place and moves the corner. In an 800 by 600 outer frame, centred
  // anchors, size 200 by 100, a middle pivot and scale 2 put the pivot at (400, 300) and the
  // corner at (200, 200).
  Vector2 cornerAt = pivotAt - Mul(scale, Mul(placed.size, frame->pivot));
  placed.origin = outer.origin + Mul(outer.scale, cornerAt);
  placed.scale = Mul(outer.scale, scale);
  return placed;
}

}  // namespace shamble
