/*
 * Copies the menu's volume to the object's sound source at creation and again on every tick.
 */
#include "menus/BackgroundMusicController.h"

#include "platform/audio/SoundSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "state/MainMenuState.h"

namespace shamble {

void BackgroundMusicController::OnCreate() {
  audioSource = GetComponent<SoundSource>();
  // Without a source the error is logged once, here; Tick then skips its work silently.
  if (!audioSource) {
    Log::Error("No SoundEmitter component found on this SceneNode.");
    return;
  }
  UpdateVolume();
}

void BackgroundMusicController::Tick() {
  if (audioSource) UpdateVolume();
}

void BackgroundMusicController::UpdateVolume() {
  if (SoundSource* source = audioSource.Get()) source->volume = MainMenuState::volume;
}

}  // namespace shamble
