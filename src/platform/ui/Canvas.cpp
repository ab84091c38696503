/*
 * Takes the canvas size from Input's current screen width and height.
 */
#include "platform/ui/Canvas.h"

#include "platform/input/Input.h"

namespace shamble {

Vector2 Canvas::ScreenSize() {
  return {static_cast<float>(Input::ScreenWidth()), static_cast<float>(Input::ScreenHeight())};
}

}  // namespace shamble
