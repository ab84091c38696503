#pragma once

#include "platform/core/Math.h"

namespace shamble {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen as the game sees it in the current frame.
struct Touch {
  int fingerId = 0;
  Vector2 position;       // pixels from the bottom-left corner
  Vector2 deltaPosition;  // since the previous frame; zero in the frame it began
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace shamble
