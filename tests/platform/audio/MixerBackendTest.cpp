#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundSource.h"
#include "platform/audio/Synth.h"
#include "platform/audio/SynthPatch.h"
#include "platform/audio/sdl/OpenAudio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace shamble {
namespace {

// SDL picks its audio driver when the subsystem starts, so each test sets it first.
class MixerBackendTest : public ::testing::Test {
 protected:
  void UseDriver(const char* driver) {
    ::setenv("SDL_AUDIODRIVER", driver, 1);
    Log::Clear();
  }
  static int Warnings() {
    int count = 0;
    for (const LogEntry& entry : Log::Entries()) count += entry.level == LogLevel::Warning;
    return count;
  }
  // Holds the device's callback off, so the mixer's channels stand still while a test reads
  // them: a one-shot voice cannot end on the audio thread between two checks, however loaded the
  // machine is. SDL_mixer keeps its device's number to itself; it is the one device playing.
  static bool HoldTheMixer() {
    for (SDL_AudioDeviceID id = 1; id < 64; ++id) {
      if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) {
        SDL_PauseAudioDevice(id, 1);
        return true;
      }
    }
    return false;
  }
  static SoundClip Beep(float seconds) {
    SoundPatch patch;
    patch.layers.push_back({});
    patch.layers.back().duration = seconds;
    return Synthesize(patch, "beep");
  }
};

TEST_F(MixerBackendTest, OpensOnTheDummyDriverAndPlaysVoicesOnTheirOwnChannels) {
  UseDriver("dummy");
  std::unique_ptr<AudioBackend> backend = OpenAudioBackend(false);
  ASSERT_STREQ(backend->name(), "SDL2_mixer");
  EXPECT_TRUE(Log::Entries().empty());
  ASSERT_TRUE(HoldTheMixer());
  const SoundClip beep = Beep(0.3f);
  const VoiceId looped = backend->Start(beep, 0.5f, true);
  const VoiceId once = backend->Start(beep, 1.0f, false);
  ASSERT_NE(looped, 0u);
  ASSERT_NE(once, 0u);
  EXPECT_EQ(Mix_Playing(-1), 2);
  backend->SetPaused(looped, true);
  EXPECT_EQ(Mix_Paused(-1), 1);
  backend->SetPaused(looped, false);
  backend->SetVolume(once, 0.25f);
  backend->Stop(once);
  backend->Stop(once);  // a second stop of the same voice is harmless
  EXPECT_EQ(Mix_Playing(-1), 1);
  // More voices than the first set of channels: the mixer grows.
  std::vector<VoiceId> many;
  for (int i = 0; i < 40; ++i) many.push_back(backend->Start(beep, 0.1f, true));
  for (VoiceId voice : many) EXPECT_NE(voice, 0u);
  EXPECT_EQ(Mix_Playing(-1), 41);
  EXPECT_TRUE(Log::Entries().empty());
}

TEST_F(MixerBackendTest, TheAudioSystemDrivesTheMixer) {
  UseDriver("dummy");
  SoundLibrary sounds;
  sounds.Add(Beep(0.2f));
  AudioSystem audio(sounds, OpenAudioBackend(false));
  World world;
  SoundSource& source = world.CreateObject("Speaker").Add<SoundSource>();
  source.clip = {"beep"};
  source.Play();
  source.PlayOneShot({"beep"}, 0.5f);
  audio.Update(0.0);
  EXPECT_EQ(Mix_Playing(-1), 2);
  for (int i = 0; i < 5; ++i) audio.Update(0.05);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_TRUE(Log::Entries().empty());
}

// With a device, the clips of the world's sources are made when asked (after a scene load);
// a silent run leaves them to be made, as it never plays them.
TEST_F(MixerBackendTest, TheSourcesClipsAreMadeAheadOnlyWithADevice) {
  UseDriver("dummy");
  std::string error;
  const std::optional<SoundPatch> patch = ParseSoundPatch(
      "hum.json",
      R"({"version": 1, "rate": 8000, "layers": [{"wave": "sine", "frequency": 200, "duration": 0.2}]})",
      error);
  ASSERT_TRUE(patch) << error;
  const std::vector<float> made = Synthesize(*patch, "hum").samples;
  for (bool silent : {false, true}) {
    SoundLibrary sounds;
    const SoundClip& hum = sounds.Add(SynthesizeLater(*patch, "hum"));
    AudioSystem audio(sounds, OpenAudioBackend(silent));
    World world;
    world.CreateObject("Speaker").Add<SoundSource>().clip = {"hum"};
    audio.PrepareSceneSounds();
    EXPECT_EQ(hum.Pending(), silent) << "silent " << silent;
    if (!silent) {
      EXPECT_EQ(hum.samples, made);
    }
  }
  EXPECT_TRUE(Log::Entries().empty());
}

TEST_F(MixerBackendTest, NoDeviceMeansOneWarningAndSilence) {
  UseDriver("nonexistent");
  std::unique_ptr<AudioBackend> backend = OpenAudioBackend(false);
  EXPECT_STREQ(backend->name(), "silent");
  EXPECT_EQ(Warnings(), 1);
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "no audio device could be opened"));
  // Playing on it works and says nothing more.
  const SoundClip beep = Beep(0.1f);
  EXPECT_NE(backend->Start(beep, 1.0f, false), 0u);
  EXPECT_EQ(Log::Entries().size(), 1u);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(MixerBackendTest, HeadlessAsksForSilenceWithoutAWord) {
  UseDriver("dummy");
  EXPECT_STREQ(OpenAudioBackend(true)->name(), "silent");
  EXPECT_TRUE(Log::Entries().empty());
}

}  // namespace
}  // namespace shamble
