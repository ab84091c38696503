/*
 * Copies the menu's volume from the shared game state into the sound source found on the same
 * object, at creation and then each frame; without a source it logs an error once and stays idle.
 */
#include "menus/BackgroundMusicController.h"

#include "platform/audio/SoundSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "state/GameState.h"

namespace shamble {

void BackgroundMusicController::OnCreate() {
  audioSource = Get<SoundSource>();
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
  if (SoundSource* source = audioSource.Get()) source->volume = Game().mainMenu.volume;
}

}  // namespace shamble
