/*
 * A source only changes its own data: Play, Pause, Stop and PlayOneShot set states, counters and
 * list entries that the audio system reads at its next update. Construction and destruction keep a
 * global list of live sources, through which that system finds them.
 */
#include "platform/audio/SoundSource.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace shamble {

namespace {

std::vector<SoundSource*>& Registry() {
  static std::vector<SoundSource*> sources;
  return sources;
}

}  // namespace

SoundSource::SoundSource() {
  index_ = Registry().size();
  Registry().push_back(this);
}

SoundSource::~SoundSource() {
  std::vector<SoundSource*>& sources = Registry();
  // The last source moves into the freed place, so removal needs no search: with four sources,
  // removing index 1 puts the one from index 3 there. Its stored index must follow before the list
  // shrinks.
  sources[index_] = sources.back();
  sources[index_]->index_ = index_;
  sources.pop_back();
}

const std::vector<SoundSource*>& SoundSource::All() { return Registry(); }

bool SoundSource::CanPlay(const char* what) const {
  if (IsActiveAndEnabled()) return true;
  Log::Warning(std::string("A sound source on \"") + gameObject().name() + "\" cannot " + what +
               ": it is disabled or its object is inactive");
  return false;
}

void SoundSource::Play() {
  if (!CanPlay("play")) return;
  state = State::Playing;
  time = 0.0f;
  ++playCount_;
}

void SoundSource::Pause() {
  if (state == State::Playing) state = State::Paused;
  // The shots are held even when the clip is stopped, and those added later start held too, until
  // UnPause or Stop.
  shotsPaused_ = true;
}

void SoundSource::UnPause() {
  if (state == State::Paused) state = State::Playing;
  shotsPaused_ = false;
}

void SoundSource::Stop() {
  state = State::Stopped;
  time = 0.0f;
  oneShots_.clear();
  shotsPaused_ = false;
}

void SoundSource::PlayOneShot(const SoundRef& oneShot, float volumeScale) {
  if (oneShot.empty() || !CanPlay("play a sound once")) return;
  OneShot shot;
  shot.clip = oneShot;
  shot.volumeScale = volumeScale;
  // Stop does not reset the numbering, so a new shot cannot be mistaken for a dropped one whose
  // voice is still on the device.
  shot.id = nextShotId_++;
  oneShots_.push_back(shot);
}

bool SoundSource::isPlaying() const {
  return state == State::Playing || (!shotsPaused_ && !oneShots_.empty());
}

void SoundSource::OnEnable() {
  if (playOnAwake && !clip.empty()) Play();
}

void SoundSource::OnDisable() { Stop(); }

}  // namespace shamble
