#pragma once

namespace shamble {

struct PlayerAIMState {
  static inline float CamZoom = 6.0f;  // the camera's distance from the play plane, 3..8
  static inline bool HasTarget = false;
};

}  // namespace shamble
