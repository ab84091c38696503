#pragma once

#include <cstdint>

#include "platform/audio/SoundClip.h"

namespace shamble {

// A playing instance of a clip on the device; 0 is no voice.
using VoiceId = uint32_t;

// What plays the sound. The audio system owns the timing and tells the backend only when a
// voice starts, changes or ends, so a backend keeps no game state of its own.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  // The clip outlives the voice (clips live for the program). 0 when it cannot play now.
  virtual VoiceId Start(const SoundClip& clip, float volume, bool loop) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual void Stop(VoiceId voice) = 0;
};

}  // namespace shamble
