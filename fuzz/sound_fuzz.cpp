// A sound file: a WAV file (it starts with "RIFF") or a synthesizer patch, synthesized when it
// reads, as the sound library does at start-up.
// Fuzz seeds: data/sounds/*.json
// Fuzz links: shamble_sound

#include "FuzzSupport.h"
#include "platform/audio/Synth.h"
#include "platform/audio/SynthPatch.h"
#include "platform/audio/Wav.h"

using namespace shamble;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Input input;
  const std::string_view bytes = fuzz::Bytes(data, size);
  std::string error;
  if (bytes.substr(0, 4) == "RIFF") {
    ReadWav(bytes, "fuzz", error);
  } else if (const std::optional<SoundPatch> patch = ParseSoundPatch("fuzz.json", bytes, error)) {
    Synthesize(*patch, "fuzz");
  }
  Log::Write(LogLevel::Error, error);
  return 0;
}
