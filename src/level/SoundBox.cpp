#include "level/SoundBox.h"

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "state/GameState.h"

namespace shamble {

void SoundBox::OnCreate() {
  GameObject* box = soundBox.Get();
  if (!box) {
    Log::Warning("Sound Box SceneNode is not assigned.");
    return;
  }
  if (!player)
    Log::Error("SoundBox \"" + gameObject().name() + "\": player is not set; the volume never changes");
  SoundSource* source = box->Get<SoundSource>();
  if (!source) source = &box->Add<SoundSource>();
  soundEmitter = source;
  if (backgroundClip.empty()) return;
  // Silent until switched on; the distance sets the volume from the first frame.
  source->clip = backgroundClip;
  source->loop = false;
  source->volume = 0.0f;
}

void SoundBox::Tick() {
  SoundSource* source = soundEmitter.Get();
  if (!source || !soundBox || !player) return;  // reported at creation
  // Music that ran to its end counts as not started, so the next switch plays it again instead
  // of pausing silence.
  if (isPlaying && source->state == SoundSource::State::Stopped) {
    isPlaying = false;
    hasStartedPlaying = false;
  }
  const float d =
      Vector2::Distance(soundBox->transform().position().XY(), player->transform().position().XY());
  if (d < maxDistance) {
    source->volume = (1.0f - d / maxDistance) * Game().mainMenu.volume;
  } else if (isPlaying) {
    source->Stop();
    isPlaying = false;
    hasStartedPlaying = false;
  }
}

void SoundBox::OnOverlapBegin(Collider& other) {
  if (&other == musicTrigger.Get()) ToggleMusic();
}

void SoundBox::ToggleMusic() {
  SoundSource* source = soundEmitter.Get();
  if (!source) return;
  if (!hasStartedPlaying) {
    source->Play();
    isPlaying = true;
    hasStartedPlaying = true;
  } else if (isPlaying) {
    source->Pause();
    isPlaying = false;
  } else {
    source->UnPause();
    isPlaying = true;
  }
}

}  // namespace shamble
