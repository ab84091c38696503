#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace shamble {

class SoundSource;

// Keeps the music source on its own object at the menu's volume, every frame, so a change in the
// settings is heard at once.
class BackgroundMusicController : public Component {
 public:
  void OnCreate() override;
  void Tick() override;
  void UpdateVolume();

 private:
  Ref<SoundSource> audioSource;
};

}  // namespace shamble
