#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL_mixer.h>

#include "platform/audio/AudioBackend.h"

namespace shamble {

// Plays voices on SDL2_mixer's channels. Every voice owns its channel until it is stopped, so
// a clip that ended on its own never lets a later voice be halted in its place.
class MixerBackend final : public AudioBackend {
 public:
  // Null, with `error` saying why, when no device opens.
  static std::unique_ptr<MixerBackend> Open(std::string& error);
  ~MixerBackend() override;
  MixerBackend(const MixerBackend&) = delete;
  MixerBackend& operator=(const MixerBackend&) = delete;

  const char* name() const override { return "SDL2_mixer"; }
  VoiceId Start(const SoundClip& clip, float volume, bool loop) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void Stop(VoiceId voice) override;

 private:
  // A clip converted to the device's format; the mixer reads the bytes in place.
  struct Chunk {
    std::vector<uint8_t> bytes;
    Mix_Chunk* chunk = nullptr;
  };

  MixerBackend(int rate, uint16_t format, int channels);
  Mix_Chunk* ChunkFor(const SoundClip& clip);
  int TakeChannel();
  int ChannelOf(VoiceId voice) const;

  int rate_;
  uint16_t format_;
  int channels_;
  int allocated_ = 0;
  std::vector<int> freeChannels_;
  std::unordered_map<VoiceId, int> voices_;
  std::unordered_map<const SoundClip*, Chunk> chunks_;
  VoiceId next_ = 1;
  bool warnedFull_ = false;
};

}  // namespace shamble
