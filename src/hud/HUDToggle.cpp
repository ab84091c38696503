/*
 * One flag drives both the canvas and the minimap camera, so they stay in step whichever reference
 * is empty.
 */
#include "hud/HUDToggle.h"

#include "platform/input/Input.h"

namespace shamble {

void HUDToggle::Tick() {
  if (Input::Pressed(Key::C)) ToggleHUD();
}

void HUDToggle::ToggleHUD() {
  isHudVisible = !isHudVisible;
  if (Canvas* canvas = hudCanvas.Get()) canvas->SetEnabled(isHudVisible);
  if (Camera* camera = minimapCamera.Get()) camera->SetEnabled(isHudVisible);
}

}  // namespace shamble
