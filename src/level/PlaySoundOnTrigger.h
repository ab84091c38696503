#pragma once

#include "platform/audio/SoundSource.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace shamble {

class Collider;

// Plays `soundClip` from its start on its object's sound source whenever the player enters this
// trigger.
class PlaySoundOnTrigger : public Component {
 public:
  SoundRef soundClip;

  void OnCreate() override;
  void OnOverlapBegin(Collider& other) override;

 private:
  Ref<SoundSource> soundEmitter;
};

}  // namespace shamble
