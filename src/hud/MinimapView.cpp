/*
 * Takes a snapshot of the camera's viewport, centre and scale; ToPixels and ToWorld then convert
 * with those stored values, so a moved or resized camera needs a new Of.
 */
#include "hud/MinimapView.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace shamble {

MinimapView MinimapView::Of(const Camera& camera) {
  const Vector2 screen{static_cast<float>(std::max(Input::ScreenWidth(), 1)),
                       static_cast<float>(std::max(Input::ScreenHeight(), 1))};
  const PixelRect viewport = camera.PixelViewport(screen);
  MinimapView view;
  view.rect = {viewport.x, viewport.y, viewport.width, viewport.height};
  const Vector3 at = camera.transform().position();
  view.center = {at.x, at.y};
  const float halfSide = std::max(camera.orthographicSize, 0.001f);
  // A 324 pixel viewport with orthographic size 5 gives 0.5 × 324 / 5 = 32.4 pixels per unit.
  view.pixelsPerUnit = 0.5f * std::min(viewport.width, viewport.height) / halfSide;
  return view;
}

Vector2 MinimapView::ToPixels(Vector2 world) const {
  return rect.center() + (world - center) * pixelsPerUnit;
}

Vector2 MinimapView::ToWorld(Vector2 pixels) const {
  // The floor avoids dividing by the default scale of 0.
  return center + (pixels - rect.center()) * (1.0f / std::max(pixelsPerUnit, 1e-6f));
}

}  // namespace shamble
