/*
 * Puts the object at the main camera's world point for the mouse, with z set to 0, and leaves it
 * alone when there is no main camera.
 */
#include "player/FollowScript.h"

#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace shamble {

void FollowScript::Tick() {
  const Camera* main = Camera::Main(world());
  if (!main) return;
  const Vector2 mouse = Input::MousePosition();
  const Vector3 at = main->ScreenToWorld({mouse.x, mouse.y, 0.0f});
  transform().SetPosition({at.x, at.y, 0.0f});
}

}  // namespace shamble
