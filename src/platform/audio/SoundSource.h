#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace shamble {

// A game object's player of sound, as plain data: what to play, how loud, and where it stands.
// The audio system advances it in game time and mirrors it on the device (or on nothing,
// headless), so a run without a device sees the same states as one with a device.
class SoundSource : public Component {
 public:
  enum class State { Stopped, Playing, Paused };

  // A clip started by PlayOneShot: it plays to its end beside the source's own clip.
  struct OneShot {
    SoundRef clip;
    float volumeScale = 1.0f;
    double time = 0.0;      // seconds played
    uint32_t id = 0;        // unique within the source
    bool sounding = false;  // handed to the backend (it advances from the next frame)
  };

  SoundSource();
  ~SoundSource() override;

  SoundRef clip;
  bool loop = false;
  float volume = 1.0f;       // 0..1
  bool playOnAwake = false;  // play the clip whenever the source becomes active
  State state = State::Stopped;
  float time = 0.0f;  // the clip's play position in seconds

  // The clip from its start; a clip still playing starts again.
  void Play();
  // Holds the clip and the one-shots where they are.
  void Pause();
  void UnPause();
  void Resume() { UnPause(); }
  // The clip and every one-shot stop; the position returns to the start.
  void Stop();
  // `clip` once, at `volumeScale` times the source's volume, beside whatever else plays.
  void PlayOneShot(const SoundRef& oneShot, float volumeScale = 1.0f);
  // The clip or a one-shot is sounding (not paused).
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override;

  // For the audio system.
  const std::vector<OneShot>& oneShots() const { return oneShots_; }
  std::vector<OneShot>& oneShots() { return oneShots_; }
  // Counts the calls of Play(), so a restart of a clip that still plays is seen.
  uint32_t playCount() const { return playCount_; }
  bool shotsPaused() const { return shotsPaused_; }
  // Every live source, in no particular order.
  static const std::vector<SoundSource*>& All();

 private:
  bool CanPlay(const char* what) const;

  std::vector<OneShot> oneShots_;
  uint32_t playCount_ = 0;
  uint32_t nextShotId_ = 1;
  bool shotsPaused_ = false;
  size_t index_ = 0;  // place in All()
};

}  // namespace shamble
