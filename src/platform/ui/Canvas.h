#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace shamble {

// The root of a screen-space UI: the widgets below its object are laid out on the whole screen
// and drawn over the scene. Disabling the component hides them all and takes them out of pointer
// routing. Canvases with a higher sort order are drawn later, on top.
class Canvas : public Component {
 public:
  int32_t sortOrder = 0;

  // The screen resolution in force (Input::ScreenWidth/ScreenHeight; Input::SetScreenSize sets
  // it), so layouts follow a resize or a headless run's chosen size.
  static Vector2 ScreenSize();
};

}  // namespace shamble
