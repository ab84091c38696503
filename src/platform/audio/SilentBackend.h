#pragma once

#include <map>
#include <string>

#include "platform/audio/AudioBackend.h"

namespace shamble {

// Headless runs and machines without a device: nothing is heard, but every voice is kept, so
// tests can see what would be playing and how loud.
class SilentBackend final : public AudioBackend {
 public:
  struct Voice {
    std::string clip;
    float volume = 1.0f;
    bool loop = false;
    bool paused = false;
  };

  const char* name() const override { return "silent"; }
  VoiceId Start(const SoundClip& clip, float volume, bool loop) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void Stop(VoiceId voice) override { voices_.erase(voice); }

  const std::map<VoiceId, Voice>& voices() const { return voices_; }

 private:
  std::map<VoiceId, Voice> voices_;
  VoiceId next_ = 1;
};

}  // namespace shamble
