#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "Signal.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/Synth.h"
#include "platform/audio/SynthPatch.h"
#include "platform/audio/Wav.h"
#include "platform/core/Log.h"
#include "platform/store/Files.h"
#include "support/TempFolder.h"

namespace shamble {
namespace {

using test::Signal;

SoundPatch Parse(const std::string& text) {
  std::string error;
  std::optional<SoundPatch> patch = ParseSoundPatch("test.json", text, error);
  EXPECT_TRUE(patch) << error;
  return patch.value_or(SoundPatch{});
}

const SoundLibrary& Shipped() {
  static SoundLibrary library = [] {
    SoundLibrary loaded;
    Log::Clear();
    EXPECT_EQ(loaded.LoadFolder(JoinPath(SHAMBLE_SOURCE_DIR, "data/sounds")), 0);
    EXPECT_TRUE(Log::Entries().empty()) << Log::Entries().front().text;
    return loaded;
  }();
  return library;
}

// The sounds the game ships, with the length and loudness each should have: a shot is short
// and dense, a click shorter, the blast and the groan long, the music a whole loop.
struct Expected {
  const char* name;
  double minLength, maxLength;
  double peak;
  double minRms, maxRms;
  bool hit = true;  // sounds at once; motors, voices and music swell in
};

// GoogleTest would print the raw bytes, pointers included, into every test's ctest name.
void PrintTo(const Expected& sound, std::ostream* out) { *out << sound.name; }

const Expected kSounds[] = {
    {"shoot1", 0.1, 0.25, 0.85, 0.08, 0.25},
    {"shoot3", 0.3, 0.7, 0.9, 0.08, 0.25},
    {"shoot4", 0.4, 0.9, 0.9, 0.06, 0.25},
    {"shoot5", 0.08, 0.2, 0.6, 0.05, 0.2},
    {"shoot6", 0.25, 0.6, 0.8, 0.05, 0.2},
    {"shoot7", 0.5, 1.0, 0.9, 0.08, 0.3},
    {"shoot8", 0.12, 0.3, 0.85, 0.08, 0.25},
    {"enemy_shoot", 0.15, 0.4, 0.8, 0.06, 0.2},
    {"turret_shoot", 0.15, 0.4, 0.75, 0.06, 0.2},
    {"explosion", 1.0, 2.5, 0.9, 0.08, 0.3},
    {"reload", 0.3, 0.6, 0.7, 0.02, 0.12},
    {"OneReload", 0.06, 0.2, 0.6, 0.02, 0.12},
    {"bonus", 0.3, 0.6, 0.6, 0.06, 0.25},
    {"select", 0.02, 0.06, 0.5, 0.05, 0.2},
    {"select2", 0.05, 0.12, 0.5, 0.05, 0.2},
    {"groan", 0.9, 2.0, 0.7, 0.15, 0.4, false},
    {"door", 0.7, 1.3, 0.7, 0.08, 0.3, false},
    {"music", 10.0, 10.0, 0.7, 0.06, 0.25, false},
    // The levels' own loops: four bars at their tempo.
    {"music_frenzy", 7.5, 7.5, 0.7, 0.06, 0.25, false},
    {"music_dark", 13.3333, 13.3334, 0.7, 0.06, 0.25, false},
    {"music_fray", 9.2307, 9.2308, 0.7, 0.06, 0.25, false},
    {"music_care", 8.5714, 8.5715, 0.7, 0.06, 0.25, false},
    {"music_turns", 7.0588, 7.0589, 0.7, 0.06, 0.25, false},
    {"heartbeat", 0.25, 0.5, 0.7, 0.03, 0.3},
};

class ShippedSound : public ::testing::TestWithParam<Expected> {};

TEST_P(ShippedSound, HasItsLengthAndLevelsWithoutClippingOrOffset) {
  const Expected& e = GetParam();
  const SoundClip* clip = Shipped().Find(e.name);
  ASSERT_NE(clip, nullptr) << "data/sounds/" << e.name << ".json";
  const Signal signal(clip->Samples());
  EXPECT_GE(clip->length(), e.minLength - 1e-6);
  EXPECT_LE(clip->length(), e.maxLength + 1e-6);
  EXPECT_NEAR(signal.peak, e.peak, 1e-4);
  EXPECT_EQ(signal.clipped, 0);
  EXPECT_GE(signal.rms, e.minRms);
  EXPECT_LE(signal.rms, e.maxRms);
  EXPECT_LT(std::abs(signal.mean), 2e-3);
  // A hit starts at once (no dead air before it); every effect ends at rest.
  if (e.hit) {
    const std::vector<float> head(clip->Samples().begin(), clip->Samples().begin() + clip->rate / 100);
    EXPECT_GT(Signal(head).peak, 0.3 * e.peak) << "quiet first 10 ms";
  }
  if (std::string(e.name).rfind("music", 0) != 0) {  // loops end where they begin again
    EXPECT_LT(std::abs(clip->Samples().back()), 1e-3);
  }
}

INSTANTIATE_TEST_SUITE_P(Sounds, ShippedSound, ::testing::ValuesIn(kSounds),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Synth, EveryShippedFileIsCovered) {
  for (const auto& [name, clip] : Shipped().clips()) {
    bool listed = false;
    for (const Expected& e : kSounds) listed = listed || name == e.name;
    EXPECT_TRUE(listed) << name << " has no expected levels in this test";
  }
}

TEST(Synth, MusicLoopJoinsWithoutASeam) {
  const SoundClip* music = Shipped().Find("music");
  ASSERT_NE(music, nullptr);
  // 4 bars of 4 beats at 96 a minute, to the sample.
  EXPECT_EQ(music->frames(), static_cast<size_t>(music->rate * 10));
  // Played in a loop, the last sample runs into the first like any two neighbours do; so do the
  // levels' loops.
  for (const char* name :
       {"music", "music_frenzy", "music_dark", "music_fray", "music_care", "music_turns"}) {
    const SoundClip* loop = Shipped().Find(name);
    ASSERT_NE(loop, nullptr) << name;
    const double seam = std::abs(loop->Samples().front() - loop->Samples().back());
    EXPECT_LE(seam, test::LargestStep(loop->Samples())) << name;
    EXPECT_LT(seam, 0.05) << name;
  }
}

TEST(Synth, SamePatchSameSamplesAndTheSeedChangesTheNoise) {
  const char* text = R"({"version": 1, "seed": 5, "layers": [
      {"wave": "noise", "duration": 0.2, "lowPass": 3000},
      {"wave": "saw", "frequency": 220, "frequencyEnd": 110, "duration": 0.3, "drive": 2}]})";
  SoundPatch patch = Parse(text);
  const SoundClip first = Synthesize(patch, "a");
  EXPECT_EQ(first.samples, Synthesize(patch, "a").samples);
  patch.seed = 6;
  EXPECT_NE(first.samples, Synthesize(patch, "a").samples);
}

TEST(Synth, TonesHaveTheirPitchAndSweepsMove) {
  const SoundClip tone = Synthesize(Parse(R"({"version": 1, "layers": [
      {"wave": "sine", "frequency": "A4", "duration": 1.0, "attack": 0, "decay": 0, "release": 0}]})"),
                                    "tone");
  EXPECT_NEAR(test::RisingCrossings(tone.samples, 0, tone.samples.size()), 440, 1);
  const SoundClip square = Synthesize(Parse(R"({"version": 1, "layers": [
      {"wave": "square", "frequency": 1000, "duration": 0.5}]})"),
                                      "square");
  EXPECT_NEAR(test::RisingCrossings(square.samples, 0, square.samples.size()), 500, 2);
  // 800 Hz down to 200 Hz: the first quarter holds many more cycles than the last.
  const SoundClip sweep = Synthesize(Parse(R"({"version": 1, "layers": [
      {"wave": "triangle", "frequency": 800, "frequencyEnd": 200, "duration": 1.0}]})"),
                                     "sweep");
  const size_t quarter = sweep.samples.size() / 4;
  const int early = test::RisingCrossings(sweep.samples, 0, quarter);
  const int late = test::RisingCrossings(sweep.samples, 3 * quarter, sweep.samples.size());
  EXPECT_GT(early, 2 * late);
  EXPECT_GT(late, 40);
}

TEST(Synth, LowPassTakesTheEdgeOffNoise) {
  const auto roughness = [](const SoundClip& clip) {
    double steps = 0.0;
    for (size_t i = 1; i < clip.samples.size(); ++i) steps += std::abs(clip.samples[i] - clip.samples[i - 1]);
    return steps / static_cast<double>(clip.samples.size());
  };
  const SoundClip raw =
      Synthesize(Parse(R"({"version": 1, "layers": [{"wave": "noise", "duration": 0.3}]})"), "raw");
  const SoundClip dull = Synthesize(
      Parse(R"({"version": 1, "layers": [{"wave": "noise", "duration": 0.3, "lowPass": 400}]})"), "dull");
  EXPECT_LT(roughness(dull), 0.25 * roughness(raw));
}

TEST(Synth, RepeatsAndLayersSetTheLength) {
  const SoundClip clip = Synthesize(Parse(R"({"version": 1, "rate": 8000, "layers": [
      {"wave": "sine", "frequency": 300, "duration": 0.05, "repeat": 4, "interval": 0.1},
      {"wave": "noise", "start": 0.2, "duration": 0.05}]})"),
                                    "rattle");
  EXPECT_EQ(clip.rate, 8000);
  EXPECT_EQ(clip.frames(), static_cast<size_t>(0.35 * 8000));
  // Between the repeats it is quiet; each repeat sounds.
  for (int r = 0; r < 4; ++r) {
    const size_t from = static_cast<size_t>((0.1 * r + 0.01) * 8000);
    const std::vector<float> hit(clip.samples.begin() + static_cast<long>(from),
                                 clip.samples.begin() + static_cast<long>(from + 200));
    EXPECT_GT(Signal(hit).peak, 0.1) << "repeat " << r;
  }
  const std::vector<float> gap(clip.samples.begin() + 0.07 * 8000, clip.samples.begin() + 0.095 * 8000);
  EXPECT_LT(Signal(gap).peak, 0.02);
}

// sox reads our WAV files and measures the same levels we do: the files are sound, and the
// measures in this test are the usual ones.
TEST(Synth, SoxAgreesWithTheMeasuredLevels) {
  if (std::system("command -v sox >/dev/null 2>&1") != 0) GTEST_SKIP() << "sox is not installed";
  TempFolder folder;
  for (const char* name : {"shoot3", "explosion", "music"}) {
    const SoundClip* clip = Shipped().Find(name);
    ASSERT_NE(clip, nullptr);
    const std::string wav = folder / (std::string(name) + ".wav");
    ASSERT_TRUE(WriteFileAtomic(wav, WriteWav(*clip)));
    const std::string command = "sox " + wav + " -n stat 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    double length = -1, maximum = -1, minimum = 1, rms = -1;
    char line[256];
    while (std::fgets(line, sizeof line, pipe)) {
      std::sscanf(line, "Length (seconds): %lf", &length);
      std::sscanf(line, "Maximum amplitude: %lf", &maximum);
      std::sscanf(line, "Minimum amplitude: %lf", &minimum);
      std::sscanf(line, "RMS     amplitude: %lf", &rms);
    }
    ASSERT_EQ(::pclose(pipe), 0);
    const Signal signal(clip->Samples());
    EXPECT_NEAR(length, clip->length(), 1e-4) << name;
    EXPECT_NEAR(std::max(maximum, -minimum), signal.peak, 1e-3) << name;
    EXPECT_NEAR(rms, signal.rms, 1e-3) << name;
  }
}

// A loaded patch is made when first played: until then it has its length and no samples, then
// exactly the samples an eager synthesis gives.
TEST(Synth, ALoadedPatchIsMadeWhenItsSamplesAreFirstAskedFor) {
  const std::string text = R"({"version": 1, "rate": 8000, "layers": [
      {"wave": "sine", "frequency": 300, "duration": 0.05, "repeat": 3, "interval": 0.1}]})";
  const std::string path = JoinPath(testing::TempDir(), "later.json");
  ASSERT_TRUE(WriteFileAtomic(path, text));
  SoundLibrary library;
  ASSERT_TRUE(library.LoadFile(path));
  const SoundClip& later = *library.Find("later");
  const SoundClip now = Synthesize(Parse(text), "later");
  EXPECT_TRUE(later.Pending());
  EXPECT_TRUE(later.samples.empty());
  EXPECT_EQ(later.frames(), now.frames());
  EXPECT_EQ(later.length(), now.length());
  EXPECT_FALSE(later.empty());
  EXPECT_EQ(later.Samples(), now.samples);
  EXPECT_FALSE(later.Pending());
  EXPECT_EQ(later.frames(), now.frames());
}

// Made ahead on a worker: a play while it works, and every play after it, get exactly the
// samples a synthesis on the spot gives, and the plays after it take what the worker made.
TEST(Synth, APreparerMakesThePendingClipsAheadWithTheSameSamples) {
  SoundLibrary library;
  for (int i = 0; i < 4; ++i) {
    const std::string text = R"({"version": 1, "rate": 8000, "seed": )" + std::to_string(i + 1) +
                             R"(, "layers": [{"wave": "noise", "duration": 0.3}]})";
    const std::string path = JoinPath(testing::TempDir(), "ahead" + std::to_string(i) + ".json");
    ASSERT_TRUE(WriteFileAtomic(path, text));
    ASSERT_TRUE(library.LoadFile(path));
  }
  std::vector<std::pair<const SoundClip*, std::vector<float>>> expected;
  for (const auto& [name, clip] : library.clips()) {
    ASSERT_TRUE(clip->Pending());
    expected.emplace_back(clip.get(), Synthesize(*clip->pending, name).samples);
  }
  SoundPreparer preparer(library);
  EXPECT_EQ(expected.front().first->Samples(), expected.front().second);  // while it works
  preparer.Wait();
  EXPECT_GE(preparer.waiting(), expected.size() - 1);
  for (const auto& [clip, samples] : expected) EXPECT_EQ(clip->Samples(), samples) << clip->name;
  EXPECT_LE(preparer.waiting(), 1u);  // at most the one played before the worker reached it
}

}  // namespace
}  // namespace shamble
