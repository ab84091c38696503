/*
 * Switches between full and half resolution, keeping the current state in Game() so that it
 * outlasts scene loads; two small components apply the stored choice and the frame rate when
 * created.
 */
#include "settings/RenderResolutionManager.h"

#include "platform/render/Screen.h"
#include "platform/store/Preferences.h"
#include "platform/system/Program.h"
#include "state/GameState.h"
#include "state/PreferenceKeys.h"

namespace shamble {

void RenderResolutionManager::SetRenderResolution(bool isHalfResolutionRequested) {
  if (isHalfResolutionRequested == Game().renderResolution.isHalfResolution) return;
  // Read anew each time: the window may have been resized or gone full screen meanwhile.
  const int w = Display::width();
  const int h = Display::height();
  if (isHalfResolutionRequested) {
    // Integer division drops an odd pixel: 1365x767 becomes 682x383.
    Screen::SetResolution(w / 2, h / 2, Screen::fullScreen());
  } else {
    Screen::SetResolution(w, h, Screen::fullScreen());
  }
  // Recorded last, since the early return above compares against it.
  Game().renderResolution.isHalfResolution = isHalfResolutionRequested;
}

void RenderResolutionPersistence::OnCreate() {
  RenderResolutionManager::SetRenderResolution(
      Preferences::ReadInt(PreferenceKeys::kRenderResolutionHalf,
                           PreferenceDefaults::kRenderResolutionHalf) == 1);
}

void LimitFps::OnCreate() { Program::SetTargetFrameRate(kTargetFrameRate); }

}  // namespace shamble
