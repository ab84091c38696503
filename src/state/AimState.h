#pragma once

namespace shamble {

// One player's aim; the camera that follows that player keeps its zoom across levels.
struct AimState {
  float CamZoom = 6.0f;  // the camera's distance from the play plane, 3..8
  bool HasTarget = false;
  bool operator==(const AimState&) const = default;
};

}  // namespace shamble
