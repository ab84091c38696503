/*
 * Turns the JSON text of one patch into a SoundPatch. ParseSoundPatch parses the text and hands
 * the root to a PatchReader, which walks down into either the layers or the music and writes
 * values straight into the patch. Its reading methods return false once something is wrong, after
 * recording a message in the shared ReadContext, and the chains of && and || that call them stop
 * there. An absent optional field returns true and leaves the default from SynthPatch.h. A
 * ReadContext::Scope marks the place a message refers to, so it is opened before the call that may
 * fail.
 */
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/audio/SynthPatch.h"
#include "platform/data/FieldCodecs.h"
#include "platform/data/ReadContext.h"
#include "platform/store/JsonText.h"

namespace shamble {

namespace {

using Json = nlohmann::json;

// Read accepts exactly this number, so raising it makes every patch that still carries the old one
// fail.
constexpr int kVersion = 1;

// Reads one patch file; the first error ends the reading, since a sound that is half read would
// only sound wrong.
class PatchReader {
 public:
  PatchReader(const std::string& file, std::vector<std::string>& errors) : context_(file, errors) {}

  // Fills the patch in place, so after a false return it may be half filled; ParseSoundPatch then
  // drops it.
  bool Read(const Json& root, SoundPatch& patch) {
    if (!root.is_object()) return Fail("expected an object, got " + Describe(root));
    // Checked before any value is read: the readers below accept a missing field, so a misspelt
    // name would otherwise quietly leave the default in place.
    if (!Known(root, {"version", "rate", "peak", "length", "seed", "layers", "music"})) return false;
    if (!root.contains("version")) return Fail("\"version\" is missing");
    int32_t version = 0;
    if (!Int(root, "version", version)) return false;
    if (version != kVersion) {
      ReadContext::Scope scope(context_, "version");
      return Fail("version " + std::to_string(version) + " is not known (this build reads " +
                  std::to_string(kVersion) + ")");
    }
    // Int works on a signed number, so the seed goes through a copy. The copy starts from the
    // patch's own seed, which keeps the default when the field is absent, and the range of 0 to
    // 2^30 makes the cast back exact.
    int32_t seed = static_cast<int32_t>(patch.seed);
    if (!Int(root, "rate", patch.rate, 8000, 96000) || !Float(root, "peak", patch.peak, 0.01f, 1.0f) ||
        !Float(root, "length", patch.length, 0.0f, 60.0f) || !Int(root, "seed", seed, 0, 1 << 30)) {
      return false;
    }
    patch.seed = static_cast<uint32_t>(seed);
    // Equal answers mean that both are present or neither is; exactly one must be.
    if (root.contains("layers") == root.contains("music")) return Fail("give either \"layers\" or \"music\"");
    if (root.contains("layers")) return Layers(root["layers"], patch.layers);
    ReadContext::Scope scope(context_, "music");
    // Starts from a default Music, so fields left out keep 120 beats a minute and four bars of
    // four beats.
    patch.music.emplace();
    return ReadMusic(root["music"], *patch.music);
  }

 private:
  bool Fail(const std::string& message) {
    context_.Error(message);
    return false;
  }

  // Fails on the first key that is neither in names nor a key of the object more. Layers and
  // tracks pass the voice's fields as more, because these sit in the same JSON object as their
  // own.
  bool Known(const Json& object, std::initializer_list<const char*> names, const Json* more = nullptr) {
    for (const auto& item : object.items()) {
      bool known = false;
      for (const char* name : names) known = known || item.key() == name;
      if (more) known = known || more->contains(item.key());
      if (!known) {
        ReadContext::Scope scope(context_, item.key());
        return Fail("unknown field");
      }
    }
    return true;
  }

  // Both bounds are allowed values. The value is stored before the range is checked, so after a
  // false return the target may hold a number out of range.
  bool Float(const Json& object, const char* name, float& out, float min, float max) {
    if (!object.contains(name)) return true;
    ReadContext::Scope scope(context_, name);
    if (!ReadFloat(object[name], out, context_)) return false;
    if (out < min || out > max) return OutOfRange(out, min, max);
    return true;
  }

  // Without explicit bounds it takes 0 to 2^30. That is why a version of 0 passes here and is then
  // refused by Read with the message about versions.
  bool Int(const Json& object, const char* name, int32_t& out, int32_t min = 0, int32_t max = 1 << 30) {
    if (!object.contains(name)) return true;
    ReadContext::Scope scope(context_, name);
    if (!ReadInt(object[name], out, context_)) return false;
    if (out < min || out > max)
      return OutOfRange(static_cast<float>(out), static_cast<float>(min), static_cast<float>(max));
    return true;
  }

  // Gives back Fail's false, so a caller can return the result directly.
  bool OutOfRange(float value, float min, float max) {
    Json shown = value;
    return Fail(shown.dump() + " is out of range (" + Json(min).dump() + " to " + Json(max).dump() + ")");
  }

  // A number of Hz or a note name ("A2").
  bool Frequency(const Json& object, const char* name, float& out) {
    if (!object.contains(name)) return true;
    ReadContext::Scope scope(context_, name);
    return FrequencyValue(object[name], out);
  }

  // Shared by the voice's frequency fields and by the second part of a note, so both take a number
  // or a note name.
  bool FrequencyValue(const Json& value, float& out) {
    if (value.is_string()) {
      // A note name needs no range check: the highest one accepted, "B#8", is about 8372 Hz, well
      // below the limit for numbers.
      std::optional<float> note = NoteFrequency(value.get_ref<const std::string&>());
      if (!note)
        return Fail("\"" + value.get<std::string>() + "\" is not a note name (like \"A4\" or \"C#3\")");
      out = *note;
      return true;
    }
    if (!value.is_number()) return Fail("expected a frequency in Hz or a note name, got " + Describe(value));
    if (!ReadFloat(value, out, context_)) return false;
    if (out < 0.0f || out > 20000.0f) return OutOfRange(out, 0.0f, 20000.0f);
    return true;
  }

  // Only the keys matter; the zeros are there because pairs that begin with a string make nlohmann
  // build an object, which Known can search by key. A field that ReadVoice reads must also be
  // listed here, or Known refuses it before ReadVoice runs.
  static const Json& VoiceFields() {
    static const Json fields = {{"wave", 0},     {"frequency", 0}, {"frequencyEnd", 0}, {"sweep", 0},
                                {"duty", 0},     {"volume", 0},    {"attack", 0},       {"decay", 0},
                                {"sustain", 0},  {"release", 0},   {"lowPass", 0},      {"lowPassEnd", 0},
                                {"highPass", 0}, {"drive", 0}};
    return fields;
  }

  // Reads only the voice's part of a layer or track. The caller has already checked that the value
  // is an object and that its field names are known.
  bool ReadVoice(const Json& object, Voice& voice) {
    if (object.contains("wave")) {
      ReadContext::Scope scope(context_, "wave");
      const Json& wave = object["wave"];
      static const std::pair<const char*, Wave> kWaves[] = {{"sine", Wave::Sine},
                                                            {"square", Wave::Square},
                                                            {"saw", Wave::Saw},
                                                            {"triangle", Wave::Triangle},
                                                            {"noise", Wave::Noise}};
      bool found = false;
      for (const auto& [name, kind] : kWaves) {
        // The type is tested first because get_ref throws on anything but a string. A wave that is
        // not a string matches nothing and gets the same message as an unknown name.
        if (wave.is_string() && wave.get_ref<const std::string&>() == name) {
          voice.wave = kind;
          found = true;
        }
      }
      if (!found)
        return Fail("expected one of \"sine\", \"square\", \"saw\", \"triangle\", \"noise\", got " +
                    Describe(wave));
    }
    // Noise starts from 0, white noise, instead of the 440 Hz that suits the other waves. This has
    // to stay between reading the wave and reading "frequency", so that a frequency in the file
    // still wins.
    if (voice.wave == Wave::Noise) voice.frequency = 0.0f;
    Envelope& e = voice.envelope;
    return Frequency(object, "frequency", voice.frequency) &&
           Frequency(object, "frequencyEnd", voice.frequencyEnd) &&
           Float(object, "sweep", voice.sweep, 0.0f, 60.0f) &&
           Float(object, "duty", voice.duty, 0.01f, 0.99f) &&
           Float(object, "volume", voice.volume, 0.0f, 4.0f) &&
           Float(object, "attack", e.attack, 0.0f, 60.0f) && Float(object, "decay", e.decay, 0.0f, 60.0f) &&
           Float(object, "sustain", e.sustain, 0.0f, 1.0f) &&
           Float(object, "release", e.release, 0.0f, 60.0f) &&
           Float(object, "lowPass", voice.lowPass, 0.0f, 20000.0f) &&
           Float(object, "lowPassEnd", voice.lowPassEnd, 0.0f, 20000.0f) &&
           Float(object, "highPass", voice.highPass, 0.0f, 20000.0f) &&
           Float(object, "drive", voice.drive, 0.0f, 50.0f);
  }

  bool Layers(const Json& value, std::vector<Layer>& layers) {
    ReadContext::Scope scope(context_, "layers");
    if (!value.is_array() || value.empty()) return Fail("expected a list of layers, got " + Describe(value));
    for (size_t i = 0; i < value.size(); ++i) {
      ReadContext::Scope item(context_, i);
      const Json& object = value[i];
      if (!object.is_object()) return Fail("expected an object, got " + Describe(object));
      if (!Known(object, {"start", "duration", "repeat", "interval", "repeatGain", "repeatPitch"},
                 &VoiceFields())) {
        return false;
      }
      // Added before it is read, so the layer starts from its defaults. The reference is used only
      // within this pass, as the next emplace_back may move the elements.
      Layer& layer = layers.emplace_back();
      if (!ReadVoice(object, layer.voice) || !Float(object, "start", layer.start, 0.0f, 60.0f) ||
          !Float(object, "duration", layer.duration, 0.001f, 60.0f) ||
          !Int(object, "repeat", layer.repeat, 1, 64) ||
          !Float(object, "interval", layer.interval, 0.0f, 10.0f) ||
          !Float(object, "repeatGain", layer.repeatGain, 0.0f, 4.0f) ||
          !Float(object, "repeatPitch", layer.repeatPitch, 0.1f, 10.0f)) {
        return false;
      }
    }
    return true;
  }

  // Reads the tracks and writes each pattern out over the whole loop, so Track::notes holds beats
  // counted from the start of the loop.
  bool ReadMusic(const Json& value, Music& music) {
    if (!value.is_object()) return Fail("expected an object, got " + Describe(value));
    if (!Known(value, {"tempo", "bars", "beatsPerBar", "tracks"})) return false;
    if (!Float(value, "tempo", music.tempo, 20.0f, 400.0f) || !Int(value, "bars", music.bars, 1, 64) ||
        !Int(value, "beatsPerBar", music.beatsPerBar, 1, 16)) {
      return false;
    }
    ReadContext::Scope scope(context_, "tracks");
    // A missing list becomes a null value and fails the array test below with the same message as
    // a wrong type. The lookup is guarded because operator[] on a const object requires the key to
    // exist.
    const Json& tracks = value.contains("tracks") ? value["tracks"] : Json();
    if (!tracks.is_array() || tracks.empty())
      return Fail("expected a list of tracks, got " + Describe(tracks));
    const float totalBeats = static_cast<float>(music.bars * music.beatsPerBar);
    for (size_t i = 0; i < tracks.size(); ++i) {
      ReadContext::Scope item(context_, i);
      const Json& object = tracks[i];
      if (!object.is_object()) return Fail("expected an object, got " + Describe(object));
      if (!Known(object, {"notes", "every"}, &VoiceFields())) return false;
      Track& track = music.tracks.emplace_back();
      // Without "every" the pattern is as long as the loop and plays once. The lower limit of 0.25
      // keeps the repeating loop below moving forward.
      float every = totalBeats;
      if (!ReadVoice(object, track.voice) || !Float(object, "every", every, 0.25f, totalBeats)) return false;
      ReadContext::Scope notesScope(context_, "notes");
      const Json& notes = object.contains("notes") ? object["notes"] : Json();
      // A missing list is an error, but an empty one is accepted and gives a track without notes.
      if (!notes.is_array())
        return Fail("expected a list of notes [beat, note, beats, volume], got " + Describe(notes));
      std::vector<Note> pattern;
      for (size_t n = 0; n < notes.size(); ++n) {
        ReadContext::Scope noteScope(context_, n);
        Note note;
        // The voice must have been read by now, since its frequency is what a note without one of
        // its own plays.
        if (!ReadNote(notes[n], note, every, track.voice.frequency)) return false;
        pattern.push_back(note);
      }
      // A pattern shorter than the loop repeats to fill it.
      for (float offset = 0.0f; offset < totalBeats; offset += every) {
        // Each note is copied, so the pattern keeps its own beats for the next repeat. With 8
        // beats in the loop, a pattern of 3 and notes at 0 and 2.5, the track gets 0, 2.5, 3, 5.5
        // and 6; the last one, at 8.5, is dropped.
        for (Note note : pattern) {
          note.beat += offset;
          if (note.beat < totalBeats) track.notes.push_back(note);
        }
      }
    }
    return true;
  }

  // The parts are known by position alone, so a note that gives its length must also give its
  // frequency.
  bool ReadNote(const Json& value, Note& note, float every, float defaultFrequency) {
    if (!value.is_array() || value.size() < 1 || value.size() > 4) {
      return Fail("expected [beat, note, beats, volume] (the last three may be left out), got " +
                  Describe(value));
    }
    note.frequency = defaultFrequency;
    // Reads one number by position; a part beyond the end of the array leaves its default and
    // counts as success.
    const auto part = [&](size_t index, float& out, float min, float max) {
      if (value.size() <= index) return true;
      ReadContext::Scope scope(context_, index);
      if (!ReadFloat(value[index], out, context_)) return false;
      return (out >= min && out <= max) || OutOfRange(out, min, max);
    };
    // A beat equal to the pattern's length would fall on beat 0 of the next repeat. The range
    // check includes its upper bound, so the bound is set slightly below that length.
    if (!part(0, note.beat, 0.0f, every - 1e-4f)) return false;
    if (value.size() > 1) {
      ReadContext::Scope scope(context_, 1);
      if (!FrequencyValue(value[1], note.frequency)) return false;
    }
    return part(2, note.beats, 0.01f, 64.0f) && part(3, note.volume, 0.0f, 4.0f);
  }

  ReadContext context_;
};

}  // namespace

// Counts the semitones from A4 and raises 2 to a twelfth of that count. "C#3" is semitone 1 of
// octave 3, which is -12 + 1 - 9 = -20 from A4, or about 138.6 Hz.
std::optional<float> NoteFrequency(std::string_view name) {
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  // At least two characters are needed, so name[1] can be read below. Lower-case letters are
  // refused.
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
  int semitone = kSemitone[name[0] - 'A'];
  size_t at = 1;
  if (name[at] == '#') {
    ++semitone;
    ++at;
  } else if (name[at] == 'b') {
    --semitone;
    ++at;
  }
  // Exactly one character, the octave digit, must be left. For "A#" the length test fails first,
  // so nothing past the end is read; "A10" fails it too.
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') return std::nullopt;
  const int octave = name[at] - '0';
  // Octaves begin at C and A lies 9 semitones above it, hence the 9. An accidental may cross the
  // octave: "Cb4" gives -10, the same as "B3".
  const int fromA4 = (octave - 4) * 12 + semitone - 9;
  return static_cast<float>(440.0 * std::pow(2.0, fromA4 / 12.0));
}

std::optional<SoundPatch> ParseSoundPatch(const std::string& file, std::string_view text,
                                          std::string& error) {
  std::string syntax;
  const Json root = ParseJsonText(text, syntax);
  // A syntax error shows as a discarded value, and its message is kept apart from those of the
  // PatchReader.
  if (root.is_discarded()) {
    error = file + ": " + syntax;
    return std::nullopt;
  }
  std::vector<std::string> errors;
  SoundPatch patch;
  if (!PatchReader(file, errors).Read(root, patch)) {
    error = errors.empty() ? file + ": unreadable" : errors.front();
    return std::nullopt;
  }
  return patch;
}

}  // namespace shamble
