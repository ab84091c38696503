/*
 * Chooses between the mixer and the silent backend; a silent run returns before MixerBackend::Open
 * is tried, and a null from Open leads to the same SilentBackend.
 */
#include "platform/audio/sdl/OpenAudio.h"

#include "platform/audio/SilentBackend.h"
#include "platform/audio/sdl/MixerBackend.h"
#include "platform/core/Log.h"

namespace shamble {

std::unique_ptr<AudioBackend> OpenAudioBackend(bool silent) {
  if (silent) return std::make_unique<SilentBackend>();
  std::string error;
  if (std::unique_ptr<MixerBackend> mixer = MixerBackend::Open(error)) return mixer;
  Log::Warning("Audio: no audio device could be opened (" + error + "); the game plays silently");
  return std::make_unique<SilentBackend>();
}

}  // namespace shamble
