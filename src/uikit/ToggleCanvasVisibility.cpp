/*
 * Applies `isVisible` to the canvas at creation, then flips both on the key; without a canvas the
 * flag keeps its value.
 */
#include "uikit/ToggleCanvasVisibility.h"

#include "platform/input/Input.h"

namespace shamble {

void ToggleCanvasVisibility::OnCreate() {
  if (Canvas* canvas = targetCanvas.Get()) canvas->SetEnabled(isVisible);
}

void ToggleCanvasVisibility::Tick() {
  if (Input::Pressed(Key::Digit1)) ToggleCanvas();
}

void ToggleCanvasVisibility::ToggleCanvas() {
  Canvas* canvas = targetCanvas.Get();
  if (!canvas) return;
  isVisible = !isVisible;
  canvas->SetEnabled(isVisible);
}

}  // namespace shamble
