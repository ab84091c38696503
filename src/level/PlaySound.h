#pragma once

#include "platform/audio/SoundSource.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace shamble {

// Plays `sound` once on its object's sound source when the object is made.
class PlaySound : public Component {
 public:
  float volume = 1.0f;  // times the game's volume
  SoundRef sound;

  void OnCreate() override;

 private:
  Ref<SoundSource> audio;
};

}  // namespace shamble
