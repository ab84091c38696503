/*
 * Sets the orthographic size from the camera's z distance: z = -10 with sizePerUnit 0.5 gives 5,
 * and zero distance changes nothing.
 */
#include "editor/OrthographicZoom.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace shamble {

void OrthographicZoom::LateTick() {
  Camera* camera = Get<Camera>();
  if (!camera || !camera->orthographic()) return;
  const float distance = std::fabs(transform().position().z);
  if (distance > 0.0f) camera->orthographicSize = distance * sizePerUnit;
}

}  // namespace shamble
