/*
 * Recomputes the camera's viewport, the rim and the object's position from the current screen size
 * and player position, once at creation and again in each LateTick. A missing Camera is logged
 * only at creation.
 */
#include "hud/MinimapFollow.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "state/GameState.h"

namespace shamble {

void MinimapFollow::OnCreate() {
  if (Camera* camera = Get<Camera>()) {
    Place(*camera);
  } else {
    Log::Error("MinimapFollow on \"" + gameObject().name() +
               "\": no Camera on its object; there is no minimap");
  }
}

void MinimapFollow::LateTick() {
  if (Camera* camera = Get<Camera>()) Place(*camera);
}

void MinimapFollow::Place(Camera& camera) const {
  // The floor of 1 keeps the divisions below off zero.
  const float width = static_cast<float>(std::max(Input::ScreenWidth(), 1));
  const float height = static_cast<float>(std::max(Input::ScreenHeight(), 1));
  const float shorter = std::min(width, height);
  // Dividing by each screen axis turns one pixel length into two viewport fractions: at 1920 by
  // 1080, size 0.3 is 324 pixels, or 0.16875 across and 0.3 up.
  const Vector2 side{size * shorter / width, size * shorter / height};
  const Vector2 gap{margin * shorter / width, margin * shorter / height};
  camera.viewportSize = side;
  camera.viewportPosition = {1.0f - gap.x - side.x, 1.0f - gap.y - side.y};
  if (RectFrame* rim = frame.Get()) {
    // In the canvas's pixels, from the screen's upper-right corner.
    rim->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    rim->pivot = {1.0f, 1.0f};
    rim->anchoredPosition = {-margin * shorter, -margin * shorter};
    rim->sizeDelta = {size * shorter, size * shorter};
  }
  transform().SetPosition({ThePlayer().Player_Pos.x, ThePlayer().Player_Pos.y, -distance});
}

}  // namespace shamble
