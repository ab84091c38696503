#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shamble {

// The parameters of one synthesized sound, as read from data/sounds/NAME.json (docs/audio.md).

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// Attack to full level, decay to the sustain level, hold it, then release to silence: the
// release takes the last `release` seconds of the voice's duration.
struct Envelope {
  float attack = 0.002f;
  float decay = 0.05f;
  float sustain = 1.0f;
  float release = 0.05f;
};

// One oscillator with its envelope and filters: what a layer or a music track plays.
struct Voice {
  Wave wave = Wave::Sine;
  float frequency = 440.0f;   // Hz; for noise, the sample-and-hold rate (0: white noise)
  float frequencyEnd = 0.0f;  // 0: no sweep; else reached exponentially after `sweep` seconds
  float sweep = 0.0f;         // 0: over the whole duration
  float duty = 0.5f;          // square wave's high fraction
  float volume = 1.0f;
  Envelope envelope;
  float lowPass = 0.0f;     // cutoff in Hz, 0: off
  float lowPassEnd = 0.0f;  // 0: the cutoff stays
  float highPass = 0.0f;
  float drive = 0.0f;  // soft-clipping distortion, 0: off
};

// A voice placed in a sound effect, optionally repeated (rattles, click-clacks).
struct Layer {
  Voice voice;
  float start = 0.0f;
  float duration = 0.2f;
  int repeat = 1;
  float interval = 0.1f;     // seconds between repeats
  float repeatGain = 1.0f;   // each repeat is this much quieter (or louder)
  float repeatPitch = 1.0f;  // each repeat's frequencies are multiplied by this
};

struct Note {
  float beat = 0.0f;
  float frequency = 440.0f;
  float beats = 1.0f;
  float volume = 1.0f;
};

struct Track {
  Voice voice;
  std::vector<Note> notes;
};

// A loop of whole bars; notes whose tails run past the end sound again from the start, so the
// loop joins without a seam.
struct Music {
  float tempo = 120.0f;  // beats a minute
  int bars = 4;
  int beatsPerBar = 4;
  std::vector<Track> tracks;

  double SecondsPerBeat() const { return 60.0 / tempo; }
  double Length() const { return SecondsPerBeat() * bars * beatsPerBar; }
};

struct SoundPatch {
  int rate = 44100;
  float peak = 0.8f;    // the finished sound is scaled so its loudest sample is this
  float length = 0.0f;  // 0: as long as its layers
  uint32_t seed = 1;    // noise
  std::vector<Layer> layers;
  std::optional<Music> music;  // a music loop instead of layers
};

// Reads a patch; on failure returns nothing and `error` is one line naming the file and the
// place in it.
std::optional<SoundPatch> ParseSoundPatch(const std::string& file, std::string_view text, std::string& error);

// "A4" = 440 Hz, "C#3", "Eb2"; nothing for anything else.
std::optional<float> NoteFrequency(std::string_view name);

}  // namespace shamble
