#pragma once

#include "platform/audio/SoundSource.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace shamble {

// Music from a box in the level: switched on, paused and resumed by one collider's contact (or
// ToggleMusic), louder the nearer the player is, stopped when the player walks out of range.
class SoundBox : public Component {
 public:
  Ref<GameObject> soundBox;  // the object the music comes from
  Ref<GameObject> player;
  float maxDistance = 10.0f;
  SoundRef backgroundClip;
  Ref<Collider> musicTrigger;

  void OnCreate() override;
  void Tick() override;
  void OnOverlapBegin(Collider& other) override;

  // Not started → playing → paused → playing …
  void ToggleMusic();

  SoundSource* emitter() const { return soundEmitter.Get(); }
  bool playing() const { return isPlaying; }
  bool musicStarted() const { return hasStartedPlaying; }

 private:
  Ref<SoundSource> soundEmitter;
  bool isPlaying = false;
  bool hasStartedPlaying = false;
};

}  // namespace shamble
