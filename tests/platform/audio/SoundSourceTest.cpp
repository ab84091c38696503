/*
 * Drives a SoundSource through frames of fixed length and compares its state and position with the
 * voices the silent backend holds. A call such as PlayOneShot shows in isPlaying at once, but
 * voices appear or vanish only when Run lets the audio system update. The first update after Play
 * hands the clip over at position 0 and each later one adds 0.05 s, hence runs written as 1 + n.
 * The last test needs no frames and checks how the fields are dumped.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTypes.h"
#include "platform/audio/SilentBackend.h"
#include "platform/audio/SoundSource.h"
#include "platform/data/TypeRegistry.h"
#include "support/EngineFixture.h"

namespace shamble {
namespace {

using State = SoundSource::State;

// Sources on a headless engine, synced by the audio system on the silent backend after every
// frame, as the runtime does. Clips: "half" lasts 0.5 s, "tenth" 0.1 s.
class SoundSourceTest : public test::EngineTest {
 protected:
  static constexpr double kStep = 0.05;  // 20 frames a second keeps the arithmetic readable

  SoundSourceTest() {
    AddClip("half", 0.5);
    AddClip("tenth", 0.1);
    auto backend = std::make_unique<SilentBackend>();
    // The raw pointer is taken before the move, since audio owns the backend afterwards. It is
    // valid as long as audio is.
    silent = backend.get();
    audio = std::make_unique<AudioSystem>(sounds, std::move(backend));
    source = &world().CreateObject("Speaker").Add<SoundSource>();
  }

  void AddClip(const char* name, double seconds) {
    SoundClip clip;
    clip.name = name;
    clip.rate = 1000;
    // Length is the sample count over the rate: 0.5 s at 1000 gives 500 samples.
    clip.samples.assign(static_cast<size_t>(seconds * clip.rate), 0.25f);
    sounds.Add(std::move(clip));
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      engine->RunFrame(kStep);
      audio->Update(kStep);
    }
  }
  // The one voice of a clip, or null.
  const SilentBackend::Voice* VoiceOf(const std::string& clip) const {
    // A second voice of the same clip fails the test, so this does not suit a clip that sounds
    // both as the main clip and as a one-shot. Ask again after each Run, which may have ended the
    // voice.
    const SilentBackend::Voice* found = nullptr;
    int count = 0;
    for (const auto& [id, voice] : silent->voices()) {
      if (voice.clip == clip) {
        found = &voice;
        ++count;
      }
    }
    EXPECT_LE(count, 1) << clip;
    return found;
  }

  SoundLibrary sounds;
  SilentBackend* silent = nullptr;
  std::unique_ptr<AudioSystem> audio;
  SoundSource* source = nullptr;
};

TEST_F(SoundSourceTest, AClipThatDoesNotLoopStopsAfterItsLength) {
  source->clip = {"half"};
  source->Play();
  Run(1);  // handed over; it advances from the next frame
  ASSERT_NE(VoiceOf("half"), nullptr);
  EXPECT_FALSE(VoiceOf("half")->loop);
  // Nine updates bring the position to 0.45. The tenth, below, reaches 0.5, which ends the clip
  // and puts time back to 0.
  Run(9);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time, 0.45, 1e-5);
  Run(1);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->state, State::Stopped);
  EXPECT_EQ(source->time, 0.0f);
  EXPECT_TRUE(silent->voices().empty());
}

TEST_F(SoundSourceTest, ALoopKeepsPlayingAndWrapsItsPosition) {
  source->clip = {"half"};
  source->loop = true;
  source->Play();
  Run(1 + 24);  // 1.2 s of play
  EXPECT_TRUE(source->isPlaying());
  // 1.2 s is two rounds of 0.5 s and 0.2 s of the third.
  EXPECT_NEAR(source->time, 0.2, 1e-5);
  ASSERT_NE(VoiceOf("half"), nullptr);
  EXPECT_TRUE(VoiceOf("half")->loop);
}

TEST_F(SoundSourceTest, PauseHoldsThePositionResumeGoesOnStopStartsOver) {
  source->clip = {"half"};
  source->Play();
  Run(1 + 4);
  source->Pause();
  Run(20);  // a second paused: far longer than the clip
  EXPECT_EQ(source->state, State::Paused);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_NEAR(source->time, 0.2, 1e-5);
  ASSERT_NE(VoiceOf("half"), nullptr);
  EXPECT_TRUE(VoiceOf("half")->paused);

  source->UnPause();
  // The paused voice was kept, so no hand-over frame is needed: two updates take the position from
  // 0.2 to 0.3.
  Run(2);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(VoiceOf("half")->paused);
  EXPECT_NEAR(source->time, 0.3, 1e-5);
  Run(4);  // the rest of the clip: 0.3 + 0.2
  EXPECT_EQ(source->state, State::Stopped);

  source->Play();
  Run(3);
  source->Stop();
  Run(1);
  EXPECT_EQ(source->state, State::Stopped);
  EXPECT_EQ(source->time, 0.0f);
  EXPECT_TRUE(silent->voices().empty());
  source->UnPause();  // nothing to resume
  Run(1);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(SoundSourceTest, PlayWhilePlayingStartsTheClipAgain) {
  source->clip = {"half"};
  source->Play();
  Run(1 + 6);
  // Only the id is kept, as the voice itself is replaced; a new id tells a restart from a voice
  // that went on.
  const VoiceId first = silent->voices().begin()->first;
  source->Play();
  Run(1);
  ASSERT_EQ(silent->voices().size(), 1u);
  EXPECT_NE(silent->voices().begin()->first, first);
  EXPECT_EQ(source->time, 0.0f);
  Run(10);  // a whole clip from the restart
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(SoundSourceTest, OneShotsPlayBesideTheClipAtTheirVolumeAndExpire) {
  source->clip = {"half"};
  source->volume = 0.8f;
  source->loop = true;
  source->Play();
  source->PlayOneShot({"tenth"}, 0.5f);
  source->PlayOneShot({"half"}, 0.25f);
  Run(1);
  EXPECT_EQ(silent->voices().size(), 3u);
  ASSERT_NE(VoiceOf("tenth"), nullptr);
  // The one-shot's own volume times the source's: 0.5 * 0.8 = 0.4.
  EXPECT_FLOAT_EQ(VoiceOf("tenth")->volume, 0.4f);
  Run(1);
  EXPECT_EQ(source->oneShots().size(), 2u);
  Run(1);  // 0.1 s played: the short one is over
  ASSERT_EQ(source->oneShots().size(), 1u);
  EXPECT_EQ(VoiceOf("tenth"), nullptr);

  source->volume = 0.4f;  // a change reaches what is sounding
  Run(1);
  EXPECT_EQ(silent->voices().size(), 2u);
  // The loop takes the source's volume as it is, and the remaining one-shot gives 0.25 * 0.4 =
  // 0.1. At 0.5 s long, it has not run out yet.
  for (const auto& [id, voice] : silent->voices()) EXPECT_FLOAT_EQ(voice.volume, voice.loop ? 0.4f : 0.1f);

  source->Stop();  // ends the one-shots too
  Run(1);
  EXPECT_TRUE(source->oneShots().empty());
  EXPECT_TRUE(silent->voices().empty());
}

TEST_F(SoundSourceTest, AOneShotAloneKeepsTheSourcePlayingUntilItEnds) {
  source->PlayOneShot({"tenth"}, 3.0f);
  EXPECT_TRUE(source->isPlaying());
  Run(1);
  ASSERT_NE(VoiceOf("tenth"), nullptr);
  EXPECT_FLOAT_EQ(VoiceOf("tenth")->volume, 1.0f);  // volumes stay within 0..1
  source->Pause();
  // Half a second passes, five times the clip's length, yet a paused one-shot does not expire.
  Run(10);
  EXPECT_EQ(source->oneShots().size(), 1u);
  EXPECT_TRUE(VoiceOf("tenth")->paused);
  source->Resume();
  // Nothing had played before the pause, so the full 0.1 s is left: two updates.
  Run(2);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(silent->voices().empty());
}

TEST_F(SoundSourceTest, DestroyingOrDisablingTheSourceSilencesIt) {
  source->clip = {"half"};
  source->loop = true;
  source->Play();
  source->PlayOneShot({"tenth"});
  Run(1);
  ASSERT_EQ(silent->voices().size(), 2u);
  source->SetEnabled(false);
  Run(1);
  EXPECT_EQ(source->state, State::Stopped);
  EXPECT_TRUE(silent->voices().empty());

  Log::Clear();
  source->Play();  // a disabled source plays nothing, and says so
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "\"Speaker\" cannot play"));
  EXPECT_FALSE(source->isPlaying());

  source->SetEnabled(true);
  source->Play();
  Run(1);
  ASSERT_EQ(silent->voices().size(), 1u);
  // The source goes with its object, so the pointer must not be used below; its voice has to end
  // without it.
  world().Destroy(&source->gameObject());
  Run(1);
  EXPECT_TRUE(silent->voices().empty());
}

TEST_F(SoundSourceTest, PlayOnAwakeStartsTheClipWhenTheSourceBecomesActive) {
  GameObject& object = world().CreateObject("Music");
  // Switched off before the component is added, so that clip and playOnAwake are already set when
  // the source first becomes active.
  object.SetActive(false);
  SoundSource& music = object.Add<SoundSource>();
  music.clip = {"half"};
  music.playOnAwake = true;
  Run(1);
  EXPECT_FALSE(music.isPlaying());
  object.SetActive(true);
  // Checked before another frame runs: activation itself starts the clip, and the next Run only
  // hands it over.
  EXPECT_TRUE(music.isPlaying());
  Run(1);
  EXPECT_NE(VoiceOf("half"), nullptr);
}

TEST_F(SoundSourceTest, AnUnknownClipIsOneErrorLineAndSilence) {
  source->clip = {"nothing"};
  source->Play();
  source->PlayOneShot({"nothing"});
  Run(3);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(silent->voices().empty());
  int lines = 0;
  // Adds one for each entry that quotes the name. Play, PlayOneShot and three updates together may
  // log a single line.
  for (const LogEntry& entry : Log::Entries()) lines += entry.text.find("\"nothing\"") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST(SoundSourceType, ItsFieldsAreDeclaredForFilesAndDumps) {
  TypeRegistry registry;
  RegisterAudioTypes(registry);
  const ComponentType* type = registry.Find("SoundSource");
  ASSERT_NE(type, nullptr);
  World world;
  SoundSource& source = world.CreateObject("Speaker").Add<SoundSource>();
  source.clip = {"music"};
  source.loop = true;
  source.volume = 0.6f;
  // Pausing a source that is not playing changes nothing, so the dump says stopped.
  source.Pause();
  // The comparison is on text, so the order of the fields counts too, and 0.6f has to come out as
  // plain 0.6.
  const OrderedJson dump = registry.DumpFields(source);
  EXPECT_EQ(
      dump.dump(),
      R"({"clip":"sound:music","loop":true,"volume":0.6,"playOnAwake":false,"state":"stopped","time":0.0})");
}

}  // namespace
}  // namespace shamble
