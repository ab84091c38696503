/*
 * Binds the serialisable part of a sound source to field names and its three states to words.
 * One-shots, the play count and the held state of the shots are not registered, so they remain
 * runtime data.
 */
#include "platform/audio/AudioTypes.h"

#include "platform/audio/SoundSource.h"
#include "platform/data/TypeRegistry.h"

namespace shamble {

void RegisterAudioTypes(TypeRegistry& registry) {
  registry.Add<SoundSource>("SoundSource")
      .Field("clip", &SoundSource::clip)
      .Field("loop", &SoundSource::loop)
      .Field("volume", &SoundSource::volume)
      .Field("playOnAwake", &SoundSource::playOnAwake)
      .Enum("state", &SoundSource::state,
            {{"stopped", SoundSource::State::Stopped},
             {"playing", SoundSource::State::Playing},
             {"paused", SoundSource::State::Paused}})
      .Field("time", &SoundSource::time);
}

}  // namespace shamble
