#pragma once

#include "platform/core/Component.h"
#include "state/RenderResolutionManagerState.h"

namespace shamble {

// Full or half render resolution for the whole run. Only the game world is drawn at the lower
// resolution; the UI keeps the window's pixels. "The display" is what the game shows on: the
// window in a windowed run (so half of a 1280x720 window is 640x360 whatever the desktop), the
// display itself in full screen.
class RenderResolutionManager {
 public:
  RenderResolutionManager() = delete;
  // Nothing when the requested state is the one in force, so every scene start may call it.
  static void SetRenderResolution(bool isHalfResolutionRequested);
};

// Applies the stored choice when its scene starts.
class RenderResolutionPersistence : public Component {
 public:
  void OnCreate() override;
};

// Asks for 75 frames a second when its scene starts.
class LimitFps : public Component {
 public:
  static constexpr int kTargetFrameRate = 75;
  void OnCreate() override;
};

}  // namespace shamble
