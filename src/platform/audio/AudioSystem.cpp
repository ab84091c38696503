/*
 * Keeps one Voices record per source and compares it with the source's data on each Update,
 * calling the backend where the two differ. Clips and one-shots advance by the frame's game time
 * whether or not the backend gave them a voice, so sounds end on time on a silent run too. Records
 * whose source was not met in the current pass are stopped and erased.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/core/Log.h"

namespace shamble {

namespace {

// Slot in the high half, generation in the low: slot 3, generation 2 gives (3 << 32) | 2. An
// object that reuses a slot under a new generation therefore gets a fresh record.
uint64_t KeyOf(const Object& object) {
  return (static_cast<uint64_t>(object.id().slot) << 32) | object.id().generation;
}

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

AudioSystem::AudioSystem(const SoundLibrary& sounds, std::unique_ptr<AudioBackend> backend)
    : sounds_(sounds), backend_(std::move(backend)) {
  // Asks backend_, as the parameter was moved from above.
  if (std::string_view(backend_->name()) != "silent") preparer_ = std::make_unique<SoundPreparer>(sounds_);
}

AudioSystem::~AudioSystem() {
  for (auto& [key, voices] : voices_) StopAll(voices);
}

void AudioSystem::PrepareSceneSounds() {
  if (!preparer_) return;  // a silent backend: nothing is ever played
  for (SoundSource* source : SoundSource::All()) {
    const SoundClip* clip = source->clip.empty() ? nullptr : sounds_.Find(source->clip);
    // Called for its effect of making the samples; the result is not needed here.
    if (clip && clip->Pending()) clip->Samples();
  }
}

void AudioSystem::Update(double deltaSeconds) {
  for (auto& [key, voices] : voices_) voices.seen = false;
  for (SoundSource* source : SoundSource::All()) {
    // A disabled source has stopped itself; one being destroyed goes quiet at once.
    if (!source->IsActiveAndEnabled()) continue;
    Voices& voices = voices_[KeyOf(*source)];
    voices.seen = true;
    UpdateClip(*source, voices, deltaSeconds);
    UpdateShots(*source, voices, deltaSeconds);
  }
  // Covers sources that are gone as well as inactive ones. One that comes back starts with an
  // empty record, so a clip still set to play begins a new run.
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (it->second.seen) {
      ++it;
      continue;
    }
    StopAll(it->second);
    it = voices_.erase(it);
  }
}

void AudioSystem::UpdateClip(SoundSource& source, Voices& voices, double deltaSeconds) {
  const float volume = Clamp01(source.volume);
  if (source.state == SoundSource::State::Stopped) {
    if (voices.clip) backend_->Stop(voices.clip);
    voices.clip = 0;
    voices.running = false;
    return;
  }
  const SoundClip* clip = Resolve(source.clip);
  const double length = clip ? clip->length() : 0.0;
  const bool paused = source.state == SoundSource::State::Paused;
  // A changed play count means Play came again, which restarts the clip even in the middle of a
  // run.
  if (!voices.running || voices.playCount != source.playCount()) {
    // A new run: it sounds from this frame on and advances from the next.
    if (voices.clip) backend_->Stop(voices.clip);
    voices.clip = clip && !clip->empty() ? backend_->Start(*clip, volume, source.loop) : 0;
    voices.playCount = source.playCount();
    voices.running = true;
    voices.clipVolume = volume;
    voices.clipPaused = false;
  } else if (!paused) {
    double time = source.time + deltaSeconds;
    // The length check keeps fmod from dividing by zero for an unknown clip. With a length of 2.0,
    // a time of 1.9 plus 0.2 wraps to 0.1.
    if (source.loop && length > 0.0) {
      time = std::fmod(time, length);
    } else if (!source.loop && time >= length) {
      source.state = SoundSource::State::Stopped;
      time = 0.0;
      if (voices.clip) backend_->Stop(voices.clip);
      voices.clip = 0;
      voices.running = false;
    }
    source.time = static_cast<float>(time);
  }
  if (!voices.clip) return;
  // Also reached right after a start, so a run that begins paused is started and then paused in
  // the same call.
  if (paused != voices.clipPaused) backend_->SetPaused(voices.clip, paused);
  voices.clipPaused = paused;
  if (volume != voices.clipVolume) backend_->SetVolume(voices.clip, volume);
  voices.clipVolume = volume;
}

void AudioSystem::UpdateShots(SoundSource& source, Voices& voices, double deltaSeconds) {
  std::vector<SoundSource::OneShot>& shots = source.oneShots();
  const bool paused = source.shotsPaused();
  const float volume = Clamp01(source.volume);
  const auto voiceOf = [&voices](uint32_t id) {
    auto found =
        std::find_if(voices.shots.begin(), voices.shots.end(), [id](const auto& v) { return v.first == id; });
    return found;
  };
  // Shots the source dropped (Stop) end on the device too.
  std::erase_if(voices.shots, [&](const std::pair<uint32_t, VoiceId>& voice) {
    const bool kept =
        std::any_of(shots.begin(), shots.end(), [&](const auto& s) { return s.id == voice.first; });
    if (!kept) backend_->Stop(voice.second);
    return !kept;
  });
  // Both flags are taken once before the loop and the stored values updated after it, so all the
  // shots see the same change.
  const bool volumeChanged = volume != voices.shotVolume;
  const bool pauseChanged = paused != voices.shotsPaused;
  std::erase_if(shots, [&](SoundSource::OneShot& shot) {
    const SoundClip* clip = Resolve(shot.clip);
    const float shotVolume = Clamp01(volume * shot.volumeScale);
    if (!shot.sounding) {
      // Set even when no voice starts: a shot is tried once and then expires silently by its own
      // time.
      shot.sounding = true;
      if (clip && !clip->empty()) {
        const VoiceId voice = backend_->Start(*clip, shotVolume, false);
        // The pause change below reaches voices from earlier frames, so a new one must be paused
        // here.
        if (voice && paused) backend_->SetPaused(voice, true);
        if (voice) voices.shots.emplace_back(shot.id, voice);
      }
      return false;
    }
    // Looked up anew for each shot, as starts and ends in this loop change the vector.
    auto voice = voiceOf(shot.id);
    if (!paused) shot.time += deltaSeconds;
    if (!clip || shot.time >= clip->length()) {
      if (voice != voices.shots.end()) {
        backend_->Stop(voice->second);
        voices.shots.erase(voice);
      }
      return true;
    }
    if (voice != voices.shots.end()) {
      if (pauseChanged) backend_->SetPaused(voice->second, paused);
      if (volumeChanged) backend_->SetVolume(voice->second, shotVolume);
    }
    return false;
  });
  voices.shotsPaused = paused;
  voices.shotVolume = volume;
}

void AudioSystem::StopAll(Voices& voices) {
  if (voices.clip) backend_->Stop(voices.clip);
  voices.clip = 0;
  for (const auto& [id, voice] : voices.shots) backend_->Stop(voice);
  voices.shots.clear();
}

const SoundClip* AudioSystem::Resolve(const SoundRef& ref) {
  if (ref.empty()) return nullptr;
  const SoundClip* clip = sounds_.Find(ref);
  // The insert succeeds for a new name alone, which limits the error to one line per name instead
  // of one per frame.
  if (!clip && unknown_.insert(ref.name).second) {
    Log::Error("Audio: no sound named \"" + ref.name + "\" (data/sounds/" + ref.name + ".json or .wav)");
  }
  return clip;
}

}  // namespace shamble
