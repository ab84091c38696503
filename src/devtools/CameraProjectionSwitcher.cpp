/*
 * Keeps one flag, isOrthographic, and hands it to the camera at creation and after each X press.
 * With no camera found, creation logs an error and a press changes neither the flag nor anything
 * on screen.
 */
#include "devtools/CameraProjectionSwitcher.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace shamble {

void CameraProjectionSwitcher::OnCreate() {
  if (!camera) camera = Camera::Main(world());
  if (Camera* c = camera.Get()) {
    c->SetOrthographic(isOrthographic);
  } else {
    Log::Error("Camera not found. Please assign a camera to the CameraProjectionSwitcher script.");
  }
}

void CameraProjectionSwitcher::Tick() {
  Camera* c = camera.Get();
  if (!c || !Input::Pressed(Key::X)) return;
  isOrthographic = !isOrthographic;
  c->SetOrthographic(isOrthographic);
  Log::Info(std::string("Camera projection switched to: ") +
            (isOrthographic ? "Orthographic" : "Perspective"));
}

}  // namespace shamble
