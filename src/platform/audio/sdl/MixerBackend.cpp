/*
 * Plays clips through SDL2_mixer with one channel for each voice. Open starts SDL's audio and the
 * mixer before it constructs the backend, and the destructor shuts both down. Start converts a
 * clip to the device's format on first use, keeps the result under the clip's address until the
 * backend goes, then takes a free channel and records it under a new voice id. A playing voice's
 * channel is freed only by Stop, so a voice whose clip has ended must still be stopped.
 */
#include "platform/audio/sdl/MixerBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace shamble {

namespace {

constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;  // about 23 ms: short enough for shots to feel immediate
constexpr int kFirstChannels = 32;
constexpr int kMostChannels = 256;

int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // SDL_mixer marks a paused channel with the tick it was paused at, so a pause in SDL's first
  // millisecond (tick 0) would not hold: that millisecond is waited out here, once.
  while (SDL_GetTicks() == 0) SDL_Delay(1);
  int rate = 0, channels = 0;
  uint16_t format = 0;
  // Reads back what the mixer really uses, since ChunkFor must convert to exactly that.
  Mix_QuerySpec(&rate, &format, &channels);
  return std::unique_ptr<MixerBackend>(new MixerBackend(rate, format, channels));
}

MixerBackend::MixerBackend(int rate, uint16_t format, int channels)
    : rate_(rate), format_(format), channels_(channels) {
  allocated_ = Mix_AllocateChannels(kFirstChannels);
  // Pushed from the highest down, because TakeChannel takes from the back and so hands out channel
  // 0 first.
  for (int c = allocated_ - 1; c >= 0; --c) freeChannels_.push_back(c);
}

MixerBackend::~MixerBackend() {
  // Playback stops first, because the mixer reads the bytes in chunks_ in place.
  Mix_HaltChannel(-1);
  for (auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerBackend::ChunkFor(const SoundClip& clip) {
  if (auto found = chunks_.find(&clip); found != chunks_.end()) return found->second.chunk;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<uint8_t>(clip.channels), clip.rate, format_,
                        static_cast<uint8_t>(channels_), rate_) < 0) {
    Log::Error("Audio: cannot convert \"" + clip.name + "\" for the device: " + SDL_GetError());
    // The empty entry remembers the failure: later calls find a null chunk, so the error is logged
    // once and Start keeps returning 0 for this clip.
    chunks_[&clip] = {};
    return nullptr;
  }
  Chunk chunk;
  const std::vector<float>& samples = clip.Samples();
  const size_t bytes = samples.size() * sizeof(float);
  // SDL converts in place and may need len_mult times the original size on the way.
  chunk.bytes.resize(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
  std::copy_n(reinterpret_cast<const uint8_t*>(samples.data()), bytes, chunk.bytes.data());
  cvt.buf = chunk.bytes.data();
  cvt.len = static_cast<int>(bytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    Log::Error("Audio: cannot convert \"" + clip.name + "\" for the device: " + SDL_GetError());
    chunks_[&clip] = {};
    return nullptr;
  }
  chunk.bytes.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
  // QuickLoad leaves the bytes ours: the chunk lives exactly as long as its entry here.
  chunk.chunk = Mix_QuickLoad_RAW(chunk.bytes.data(), static_cast<uint32_t>(chunk.bytes.size()));
  Mix_Chunk* made = chunk.chunk;
  // Moving a vector keeps its storage, so the pointer given to the mixer stays valid.
  chunks_[&clip] = std::move(chunk);
  return made;
}

// Doubles the channels when none is free, from 32 up to 256, and returns -1 once that limit is
// reached.
int MixerBackend::TakeChannel() {
  if (freeChannels_.empty() && allocated_ < kMostChannels) {
    const int grown = Mix_AllocateChannels(std::min(allocated_ * 2, kMostChannels));
    for (int c = grown - 1; c >= allocated_; --c) freeChannels_.push_back(c);
    allocated_ = grown;
  }
  if (freeChannels_.empty()) return -1;
  const int channel = freeChannels_.back();
  freeChannels_.pop_back();
  return channel;
}

// Gives -1 for a voice that was stopped or never started. That includes the 0 a failed Start
// returns, since ids begin at 1, so SetVolume and SetPaused ignore such voices.
int MixerBackend::ChannelOf(VoiceId voice) const {
  auto found = voices_.find(voice);
  return found == voices_.end() ? -1 : found->second;
}

VoiceId MixerBackend::Start(const SoundClip& clip, float volume, bool loop) {
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return 0;
  const int channel = TakeChannel();
  if (channel < 0) {
    if (!warnedFull_)
      Log::Warning("Audio: all " + std::to_string(allocated_) + " channels are busy; sounds are dropped");
    warnedFull_ = true;
    return 0;
  }
  // Set before playing, as the channel still has the volume of its previous voice.
  Mix_Volume(channel, MixerVolume(volume));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    Log::Error("Audio: cannot play \"" + clip.name + "\": " + Mix_GetError());
    // No voice was recorded, so Stop could never give this channel back.
    freeChannels_.push_back(channel);
    return 0;
  }
  const VoiceId voice = next_++;
  voices_[voice] = channel;
  return voice;
}

void MixerBackend::SetVolume(VoiceId voice, float volume) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void MixerBackend::SetPaused(VoiceId voice, bool paused) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  if (paused) {
    Mix_Pause(channel);
  } else {
    Mix_Resume(channel);
  }
}

// Erasing the entry makes a second Stop do nothing; otherwise the channel would be listed as free
// twice and two voices could share it.
void MixerBackend::Stop(VoiceId voice) {
  auto found = voices_.find(voice);
  if (found == voices_.end()) return;
  Mix_HaltChannel(found->second);
  freeChannels_.push_back(found->second);
  voices_.erase(found);
}

}  // namespace shamble
