/*
 * Voices are entries in a map, numbered from 1 because 0 means no voice; changes to an id already
 * stopped are ignored rather than bringing its entry back.
 */
#include "platform/audio/SilentBackend.h"

namespace shamble {

VoiceId SilentBackend::Start(const SoundClip& clip, float volume, bool loop) {
  const VoiceId id = next_++;
  voices_[id] = Voice{clip.name, volume, loop, false};
  return id;
}

void SilentBackend::SetVolume(VoiceId voice, float volume) {
  if (auto found = voices_.find(voice); found != voices_.end()) found->second.volume = volume;
}

void SilentBackend::SetPaused(VoiceId voice, bool paused) {
  if (auto found = voices_.find(voice); found != voices_.end()) found->second.paused = paused;
}

}  // namespace shamble
