/*
 * Creation loads the source with the clip, looping off and the menu volume of that moment; a
 * player's overlap then only starts it. A missing source or an empty clip plays nothing.
 */
#include "level/PlaySoundOnTrigger.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "state/GameState.h"
#include "state/MainMenuState.h"
#include "state/Tags.h"

namespace shamble {

void PlaySoundOnTrigger::OnCreate() {
  soundEmitter = Get<SoundSource>();
  SoundSource* source = soundEmitter.Get();
  if (!source) return;
  source->clip = soundClip;
  source->loop = false;
  source->volume = Game().mainMenu.volume;
}

void PlaySoundOnTrigger::OnOverlapBegin(Collider& other) {
  if (!other.gameObject().HasTag(Tags::kPlayer)) return;
  SoundSource* source = soundEmitter.Get();
  if (source && !soundClip.empty()) source->Play();
}

}  // namespace shamble
