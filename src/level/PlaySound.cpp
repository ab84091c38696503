/*
 * Plays the clip once at creation, its volume scaled by the menu's: 0.5 × 0.8 gives 0.4. Without a
 * source it only logs.
 */
#include "level/PlaySound.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "state/GameState.h"

namespace shamble {

void PlaySound::OnCreate() {
  audio = Get<SoundSource>();
  SoundSource* source = audio.Get();
  if (!source) {
    Log::Error("PlaySound \"" + gameObject().name() + "\": no sound source on its object");
    return;
  }
  source->PlayOneShot(sound, volume * Game().mainMenu.volume);
}

}  // namespace shamble
