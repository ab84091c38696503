/*
 * Checks what SoundLibrary makes of good and broken sound files, both JSON descriptions and WAV.
 * The tests write files into a temporary folder, load them, then compare the log and the clip
 * found under the file's name. A file that cannot be read costs one error line and leaves an empty
 * clip, so looking up its name still works. The log is shared within the process, so it is cleared
 * before the load whose lines are checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/audio/SoundLibrary.h"
#include "platform/audio/Wav.h"
#include "platform/core/Log.h"
#include "platform/store/Files.h"
#include "support/TempFolder.h"

namespace shamble {
namespace {

struct BadFile {
  // Also becomes the test's name, so it has to be unique and made of letters, digits and spaces.
  const char* what;
  const char* text;
  const char* message;  // what the one error line says after the file's name
};

// GoogleTest would print the raw bytes, pointers included, into every test's ctest name.
void PrintTo(const BadFile& file, std::ostream* out) { *out << file.what; }

// Places in the messages count list entries from 0, so layers[1] is the second layer. In the first
// row the text is 14 characters long and the parser wants more, hence column 15. In the last row
// the note starts at 3 while its pattern repeats every 2.
const BadFile kBadFiles[] = {
    {"not JSON", "{\"version\": 1,", "line 1, column 15: syntax error"},
    {"no version", R"({"layers": [{"wave": "sine"}]})", "\"version\" is missing"},
    {"future version", R"({"version": 9, "layers": [{"wave": "sine"}]})", "version: version 9 is not known"},
    {"unknown field", R"({"version": 1, "layers": [{"wave": "sine"}, {"wav": "saw"}]})",
     "layers[1].wav: unknown field"},
    {"unknown wave", R"({"version": 1, "layers": [{"wave": "sinus"}]})",
     "layers[0].wave: expected one of \"sine\""},
    {"bad note", R"({"version": 1, "layers": [{"frequency": "H4"}]})",
     "layers[0].frequency: \"H4\" is not a note name"},
    {"wrong kind", R"({"version": 1, "layers": [{"duration": "long"}]})",
     "layers[0].duration: expected a number"},
    {"out of range", R"({"version": 1, "layers": [{"sustain": 2}]})",
     "layers[0].sustain: 2.0 is out of range"},
    {"no layers", R"({"version": 1, "layers": []})", "layers: expected a list of layers"},
    {"both kinds", R"({"version": 1, "layers": [{}], "music": {}})", "give either \"layers\" or \"music\""},
    {"bad note row", R"({"version": 1, "music": {"tracks": [{"notes": [[0, "A2"], {"beat": 1}]}]}})",
     "music.tracks[0].notes[1]: expected [beat, note, beats, volume]"},
    {"note past its pattern", R"({"version": 1, "music": {"tracks": [{"every": 2, "notes": [[3]]}]}})",
     "music.tracks[0].notes[0][0]: 3.0 is out of range"},
};

class BadSoundFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadSoundFile, OneErrorLineNamingFileAndPlaceAndASilentClip) {
  const BadFile& bad = GetParam();
  TempFolder folder;
  const std::string path = folder / "broken.json";
  ASSERT_TRUE(WriteFileAtomic(path, bad.text));
  // A good file beside the broken one shows that loading the folder goes on after an error.
  ASSERT_TRUE(WriteFileAtomic(folder / "fine.json", R"({"version": 1, "layers": [{"wave": "sine"}]})"));
  Log::Clear();
  SoundLibrary library;
  // Only "fine" is counted, although "broken" can be found afterwards too.
  EXPECT_EQ(library.LoadFolder(folder.path), 1);
  ASSERT_EQ(Log::Entries().size(), 1u);
  EXPECT_EQ(Log::Entries()[0].level, LogLevel::Error);
  // rfind with position 0 matches at the start only, so this checks that the line begins with the
  // file's path.
  EXPECT_EQ(Log::Entries()[0].text.rfind(path + ": ", 0), 0u) << Log::Entries()[0].text;
  EXPECT_NE(Log::Entries()[0].text.find(bad.message), std::string::npos) << Log::Entries()[0].text;
  // The name still resolves, to silence; the other file is unharmed.
  ASSERT_NE(library.Find("broken"), nullptr);
  EXPECT_TRUE(library.Find("broken")->empty());
  ASSERT_NE(library.Find("fine"), nullptr);
  EXPECT_FALSE(library.Find("fine")->empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, BadSoundFile, ::testing::ValuesIn(kBadFiles), [](const auto& param) {
  std::string name = param.param.what;
  // GoogleTest accepts only letters, digits and underscores in these names: "no version" becomes
  // "no_version".
  for (char& c : name) c = c == ' ' ? '_' : c;
  return name;
});

TEST(Wav, WrittenClipsReadBackAndWavFilesLoadByName) {
  SoundClip stereo;
  stereo.name = "stereo";
  stereo.rate = 22050;
  stereo.channels = 2;
  // 2205 frames at 22050 a second make 0.1 s, stored as 4410 interleaved samples. The channels
  // differ, a sine and a constant, so swapped or mixed channels would show.
  for (int i = 0; i < 2205; ++i) {
    stereo.samples.push_back(0.5f * std::sin(i * 0.05f));
    stereo.samples.push_back(-0.25f);
  }
  TempFolder folder;
  ASSERT_TRUE(WriteFileAtomic(folder / "step.wav", WriteWav(stereo)));
  SoundLibrary library;
  Log::Clear();
  ASSERT_TRUE(library.LoadFile(folder / "step.wav"));
  // The key is the file's name without its extension, not the clip's own name "stereo".
  const SoundClip* read = library.Find("step");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->rate, 22050);
  EXPECT_EQ(read->channels, 2);
  EXPECT_NEAR(read->length(), 0.1, 1e-9);
  ASSERT_EQ(read->samples.size(), stereo.samples.size());
  // Samples are stored with 16 bits, so each may be off by about one step of 1/32767.
  for (size_t i = 0; i < stereo.samples.size(); ++i)
    EXPECT_NEAR(read->samples[i], stereo.samples[i], 1.0 / 32767);
}

TEST(Wav, BrokenFilesSayWhy) {
  std::string error;
  EXPECT_FALSE(ReadWav("not a wave at all", "x", error));
  EXPECT_EQ(error, "not a RIFF WAVE file");
  SoundClip clip;
  clip.samples = {0.1f, 0.2f};
  std::string bytes = WriteWav(clip);
  // The RIFF header takes 12 bytes and the format chunk 8 + 16, so 36 bytes end right where the
  // data chunk would begin.
  EXPECT_FALSE(ReadWav(bytes.substr(0, 36), "x", error));  // cut before the data
  EXPECT_EQ(error, "no \"data\" chunk");
  // Byte 20 is the low byte of the format tag, after the 12-byte header and the chunk's 8 bytes of
  // name and size. Plain PCM has 1 there.
  bytes[20] = 2;  // ADPCM
  EXPECT_FALSE(ReadWav(bytes, "x", error));
  EXPECT_EQ(error, "unsupported sample format 2 with 16 bits");

  TempFolder folder;
  ASSERT_TRUE(WriteFileAtomic(folder / "bad.wav", bytes));
  SoundLibrary library;
  Log::Clear();
  EXPECT_FALSE(library.LoadFile(folder / "bad.wav"));
  EXPECT_TRUE(Log::Contains(LogLevel::Error, folder / "bad.wav: unsupported sample format"));
  ASSERT_NE(library.Find("bad"), nullptr);
  EXPECT_TRUE(library.Find("bad")->empty());
}

TEST(SoundLibrary, ASecondFileOfTheSameNameIsLeftOut) {
  TempFolder folder;
  ASSERT_TRUE(WriteFileAtomic(folder / "beep.json", R"({"version": 1, "layers": [{"wave": "sine"}]})"));
  SoundClip clip;
  // 100 frames against the 8820 of the JSON sound (0.2 s at 44100), so the frame count below tells
  // which file was kept.
  clip.samples.assign(100, 0.0f);
  ASSERT_TRUE(WriteFileAtomic(folder / "beep.wav", WriteWav(clip)));
  SoundLibrary library;
  Log::Clear();
  EXPECT_EQ(library.LoadFolder(folder.path), 1);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "beep.wav: a sound named \"beep\" is loaded already"));
  EXPECT_EQ(library.Find("beep")->frames(), static_cast<size_t>(0.2 * 44100));
}

}  // namespace
}  // namespace shamble
