#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SoundSource.h"
#include "platform/audio/Synth.h"

namespace shamble {

// Brings every sound source's data to the backend once a frame, after LateTick: starts,
// restarts, pauses, volumes and ends. It also advances the sources in game time: a clip that
// does not loop stops by itself after its length, and one-shots expire, with or without a device.
class AudioSystem {
 public:
  AudioSystem(const SoundLibrary& sounds, std::unique_ptr<AudioBackend> backend);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // `deltaSeconds`: the game time of the frame that just ran.
  void Update(double deltaSeconds);
  // Makes the clips of every sound source now in the world (a scene just loaded: its music), so
  // their first play in the scene's first frame finds them made; on the desktop the worker has
  // usually made them already, on the web this is where they are made. Nothing without a device.
  void PrepareSceneSounds();

  AudioBackend& backend() { return *backend_; }

 private:
  // What the backend plays for one source.
  struct Voices {
    VoiceId clip = 0;
    uint32_t playCount = 0;
    bool running = false;  // a run of the clip was started and has not ended
    float clipVolume = -1.0f;
    bool clipPaused = false;
    float shotVolume = -1.0f;
    bool shotsPaused = false;
    std::vector<std::pair<uint32_t, VoiceId>> shots;  // one-shot id, voice
    bool seen = false;
  };

  void UpdateClip(SoundSource& source, Voices& voices, double deltaSeconds);
  void UpdateShots(SoundSource& source, Voices& voices, double deltaSeconds);
  void StopAll(Voices& voices);
  // The clip of `ref`, or null with one error line per unknown name.
  const SoundClip* Resolve(const SoundRef& ref);

  const SoundLibrary& sounds_;
  std::unique_ptr<AudioBackend> backend_;
  // With a device, the library's clips are made on a worker from the start, so no first play
  // waits for its synthesis; a silent run makes none.
  std::unique_ptr<SoundPreparer> preparer_;
  std::unordered_map<uint64_t, Voices> voices_;  // by source object id
  std::set<std::string, std::less<>> unknown_;
};

}  // namespace shamble
