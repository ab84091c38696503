/*
 * Turns a SoundPatch into mono samples, at once or on first use. Synthesize adds each voice into a
 * zeroed buffer through RenderVoice, then removes the offset and scales to the patch's peak.
 * SynthesizeLater keeps only the patch and its frame count, and SoundClip::Samples fills the clip
 * later, from the current SoundPreparer if its worker has finished that clip. The preparer's
 * State, behind its own mutex, is where worker and playing thread meet; preparedMutex guards which
 * State is current.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/SoundLibrary.h"

namespace shamble {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Smooths the steps of square and saw waves, which would otherwise fold high partials back
// into audible whistles (polynomial band-limited step).
double PolyBlep(double t, double dt) {
  // With dt 0.01, t at 0.005 gives -0.25 and t at 0.995 gives 0.25; a saw landing exactly on its
  // jump comes out at 0, halfway between its ends.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

class Noise {
 public:
  // Multiplying spreads neighbouring seeds apart, which matters because Synthesize hands out
  // consecutive ones. A zero state would stay zero through the shifts and xors, so it becomes 1.
  explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {
    if (state_ == 0) state_ = 1;
  }
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }

 private:
  uint32_t state_;
};

double EnvelopeAt(const Envelope& e, double t, double duration) {
  // The release never starts before the attack is over, so even a voice shorter than its
  // release reaches full level once.
  const double gateEnd = std::clamp(duration - e.release, std::min<double>(e.attack, duration), duration);
  // With release 0.05 and attack 0.002, a 0.2 s voice starts releasing at 0.15; a 0.03 s voice
  // starts at 0.002 and releases over the remaining 0.028.
  const double release = duration - gateEnd;
  const auto held = [&e](double at) {
    if (at < e.attack) return at / e.attack;
    const double x = at - e.attack;
    if (x < e.decay) {
      const double left = 1.0 - x / e.decay;
      return e.sustain + (1.0 - e.sustain) * left * left;
    }
    return static_cast<double>(e.sustain);
  };
  if (t < gateEnd) return held(t);
  if (release <= 0.0) return 0.0;
  const double left = std::max(0.0, 1.0 - (t - gateEnd) / release);
  // Starts from the level reached at the gate's end, so a release that interrupts the decay
  // doesn't jump.
  return held(gateEnd) * left * left;
}

// A two-pole low-pass (two one-pole stages), cheap and never unstable.
struct LowPass {
  double a = 0.0, b = 0.0;
  double Run(double x, double coefficient) {
    a += coefficient * (x - a);
    b += coefficient * (a - b);
    return b;
  }
};

double Coefficient(double cutoff, int rate) { return 1.0 - std::exp(-kTwoPi * cutoff / rate); }

// The voice's wave at `phase` (0 to 1) of its cycle, `dt` the phase a sample moves it. Noise
// holds one value a cycle when the voice has a pitch, and is fresh every sample when it has none.
double WaveSample(const Voice& voice, double phase, double dt, bool pitched, double held, Noise& noise) {
  switch (voice.wave) {
    case Wave::Sine:
      return std::sin(kTwoPi * phase);
    case Wave::Triangle:
      return 4.0 * std::abs(phase - 0.5) - 1.0;
    case Wave::Saw:
      return 2.0 * phase - 1.0 - PolyBlep(phase, dt);
    case Wave::Square: {
      double s = phase < voice.duty ? 1.0 : -1.0;
      s += PolyBlep(phase, dt);
      // Moves the falling edge to phase 0 so the same smoothing fits: with duty 0.25, phase 0.25
      // becomes 0. It is subtracted because this edge goes down.
      s -= PolyBlep(std::fmod(phase + 1.0 - voice.duty, 1.0), dt);
      return s;
    }
    case Wave::Noise:
      return pitched ? held : noise.Next();
  }
  return 0.0;
}

// Plays one voice for `duration` seconds at `frequency` into `out`, starting at sample `at`;
// with `wrap` the samples past the end continue from the start.
void RenderVoice(const Voice& voice, double frequency, double duration, double gain, uint32_t seed, int rate,
                 std::vector<float>& out, long long at, bool wrap) {
  const long long count = static_cast<long long>(std::ceil(duration * rate));
  const long long size = static_cast<long long>(out.size());
  const double sweep = voice.sweep > 0.0f ? voice.sweep : duration;
  // A ratio, not a target in Hz, so a track's notes all sweep by the same interval: a voice from
  // 440 to 220 gives 0.5, and a note at 880 ends at 440.
  const double endRatio =
      voice.frequencyEnd > 0.0f && voice.frequency > 0.0f ? voice.frequencyEnd / voice.frequency : 1.0;
  const double cutoffRatio =
      voice.lowPassEnd > 0.0f && voice.lowPass > 0.0f ? voice.lowPassEnd / voice.lowPass : 1.0;
  const double highCoefficient = voice.highPass > 0.0f ? Coefficient(voice.highPass, rate) : 0.0;
  const double driveNorm = voice.drive > 0.0f ? std::tanh(voice.drive) : 1.0;
  Noise noise(seed);
  LowPass low, highBase;
  double phase = 0.0, held = noise.Next(), lowCoefficient = 0.0;
  for (long long i = 0; i < count; ++i) {
    long long index = at + i;
    if (wrap && size > 0) index %= size;
    if (index >= size) break;
    const double t = static_cast<double>(i) / rate;
    const double progress = std::min(1.0, t / sweep);
    const double f = frequency * std::pow(endRatio, progress);
    const double dt = f / rate;
    double s = WaveSample(voice, phase, dt, f > 0.0, held, noise);
    phase += dt;
    if (phase >= 1.0) {
      phase -= std::floor(phase);
      if (voice.wave == Wave::Noise) held = noise.Next();
    }
    if (voice.lowPass > 0.0f) {
      // The coefficient changes slowly; recomputing it every 32 samples is plenty.
      if ((i & 31) == 0)
        lowCoefficient =
            Coefficient(voice.lowPass * std::pow(cutoffRatio, std::min(1.0, t / duration)), rate);
      s = low.Run(s, lowCoefficient);
    }
    if (voice.highPass > 0.0f) s -= highBase.Run(s, highCoefficient);
    // Dividing by tanh(drive) keeps an input of 1 at 1, while quieter samples are lifted towards
    // it.
    if (voice.drive > 0.0f) s = std::tanh(voice.drive * s) / driveNorm;
    out[static_cast<size_t>(index)] +=
        static_cast<float>(s * EnvelopeAt(voice.envelope, t, duration) * voice.volume * gain);
  }
}

double LayersLength(const SoundPatch& patch) {
  double length = 0.0;
  for (const Layer& layer : patch.layers) {
    length = std::max(
        length, layer.start + (layer.repeat - 1) * static_cast<double>(layer.interval) + layer.duration);
  }
  return length;
}

// Takes out any constant offset, which would otherwise click when the sound starts and stops.
// One-shots go through a gentle high-pass (below hearing); a loop must stay seamless, so its
// mean is subtracted instead.
void RemoveOffset(std::vector<float>& samples, int rate, bool loop) {
  if (samples.empty()) return;
  if (loop) {
    double sum = 0.0;
    for (float s : samples) sum += s;
    const float mean = static_cast<float>(sum / static_cast<double>(samples.size()));
    for (float& s : samples) s -= mean;
    return;
  }
  const double r = 1.0 - kTwoPi * 10.0 / rate;
  double previousIn = 0.0, previousOut = 0.0;
  for (float& s : samples) {
    // A steady input cancels in the difference, and what is left shrinks by r a sample, about
    // 0.9986 at 44100.
    const double y = s - previousIn + r * previousOut;
    previousIn = s;
    previousOut = y;
    s = static_cast<float>(y);
  }
  // The last few milliseconds fade out, so a sound cut by its length ends at rest.
  const size_t fade = std::min(samples.size(), static_cast<size_t>(rate / 500));
  for (size_t i = 0; i < fade; ++i) {
    // Counts back from the end: i = 0 silences the last sample, and at 44100 the ramp covers 88
    // samples.
    samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
}

void Normalize(std::vector<float>& samples, float peak) {
  float loudest = 0.0f;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  if (loudest <= 0.0f) return;
  const float scale = peak / loudest;
  for (float& s : samples) s *= scale;
}

// Sizes both the real buffer and a pending clip's frame count, so length() answers the same before
// and after synthesis. Music sets its own length, 8 s for four 4-beat bars at 120; otherwise an
// explicit length wins over the layers.
size_t FramesOf(const SoundPatch& patch) {
  const double length =
      patch.music ? patch.music->Length() : (patch.length > 0.0f ? patch.length : LayersLength(patch));
  return static_cast<size_t>(std::llround(length * patch.rate));
}

}  // namespace

SoundClip Synthesize(const SoundPatch& patch, std::string name) {
  SoundClip clip;
  clip.name = std::move(name);
  clip.rate = patch.rate;
  clip.channels = 1;
  const bool loop = patch.music.has_value();
  clip.samples.assign(FramesOf(patch), 0.0f);
  uint32_t seed = patch.seed;
  if (loop) {
    const double beat = patch.music->SecondsPerBeat();
    for (const Track& track : patch.music->tracks) {
      for (const Note& note : track.notes) {
        // The release is added after the note's beats, so one beat at 120 with release 0.05 lasts
        // 0.55 s and starts fading at 0.5.
        const double duration = note.beats * beat + track.voice.envelope.release;
        RenderVoice(track.voice, note.frequency, duration, note.volume, ++seed, patch.rate, clip.samples,
                    std::llround(note.beat * beat * patch.rate), true);
      }
    }
  } else {
    for (const Layer& layer : patch.layers) {
      double gain = 1.0, pitch = 1.0;
      for (int r = 0; r < layer.repeat; ++r) {
        Voice voice = layer.voice;
        // Both ends scale together, which keeps the sweep's ratio. Pitch and gain compound over
        // the repeats: repeatGain 0.5 gives 1, 0.5, 0.25.
        voice.frequency = static_cast<float>(voice.frequency * pitch);
        voice.frequencyEnd = static_cast<float>(voice.frequencyEnd * pitch);
        const double start = layer.start + r * static_cast<double>(layer.interval);
        RenderVoice(voice, voice.frequency, layer.duration, gain, ++seed, patch.rate, clip.samples,
                    std::llround(start * patch.rate), false);
        gain *= layer.repeatGain;
        pitch *= layer.repeatPitch;
      }
    }
  }
  // Normalizing comes last because removing the offset and fading can change the loudest sample.
  RemoveOffset(clip.samples, patch.rate, loop);
  Normalize(clip.samples, patch.peak);
  return clip;
}

SoundClip SynthesizeLater(SoundPatch patch, std::string name) {
  SoundClip clip;
  clip.name = std::move(name);
  clip.rate = patch.rate;
  clip.channels = 1;
  // Must be measured before the patch is moved away in the next step.
  clip.pendingFrames = FramesOf(patch);
  clip.pending = std::make_shared<const SoundPatch>(std::move(patch));
  return clip;
}

// Samples made ahead by a SoundPreparer, waiting for their clip's first play.
struct SoundPreparer::State {
  std::mutex mutex;
  std::map<const SoundClip*, std::vector<float>> made;
  std::atomic<bool> stop{false};
  bool done = false;
  std::condition_variable finished;
#ifndef __EMSCRIPTEN__
  std::thread worker;
#endif
};

namespace {

std::mutex preparedMutex;
std::shared_ptr<SoundPreparer::State>& Prepared() {
  static std::shared_ptr<SoundPreparer::State> state;
  return state;
}

// Moves the clip's samples out if the worker has made them; false leaves the caller to synthesize
// them itself. The copied shared_ptr keeps the State alive after preparedMutex is released, so the
// two locks are not held together here.
bool TakePrepared(const SoundClip& clip, std::vector<float>& samples) {
  std::shared_ptr<SoundPreparer::State> state;
  {
    std::lock_guard<std::mutex> lock(preparedMutex);
    state = Prepared();
  }
  if (!state) return false;
  std::lock_guard<std::mutex> lock(state->mutex);
  auto it = state->made.find(&clip);
  if (it == state->made.end()) return false;
  samples = std::move(it->second);
  state->made.erase(it);
  return true;
}

}  // namespace

SoundPreparer::SoundPreparer(const SoundLibrary& sounds) : state_(std::make_shared<State>()) {
#ifndef __EMSCRIPTEN__
  // Holds what the worker needs: the shared patch survives Samples() resetting the clip's pending,
  // and the clip pointer serves the worker only as a key.
  struct Job {
    const SoundClip* clip;
    std::shared_ptr<const SoundPatch> patch;
    std::string name;
  };
  std::vector<Job> jobs;
  for (const auto& [name, clip] : sounds.clips()) {
    if (clip->Pending()) jobs.push_back({clip.get(), clip->pending, clip->name});
  }
  // The longest first: the music a level starts with costs the most to make on the spot.
  std::stable_sort(jobs.begin(), jobs.end(),
                   [](const Job& a, const Job& b) { return a.clip->frames() > b.clip->frames(); });
  {
    std::lock_guard<std::mutex> lock(preparedMutex);
    Prepared() = state_;
  }
  // The raw pointer stays valid because the destructor joins the worker before state_ is released.
  state_->worker = std::thread([state = state_.get(), jobs = std::move(jobs)] {
    for (const Job& job : jobs) {
      if (state->stop) break;
      // Rendered before locking, so a playing thread waits only for a map insertion, not a whole
      // synthesis.
      std::vector<float> samples = Synthesize(*job.patch, job.name).samples;
      std::lock_guard<std::mutex> lock(state->mutex);
      state->made.emplace(job.clip, std::move(samples));
    }
    std::lock_guard<std::mutex> lock(state->mutex);
    // Also reached after an early stop, so Wait() returns then too.
    state->done = true;
    state->finished.notify_all();
  });
#else
  (void)sounds;
  state_->done = true;
#endif
}

SoundPreparer::~SoundPreparer() {
  state_->stop = true;
#ifndef __EMSCRIPTEN__
  state_->worker.join();
#endif
  std::lock_guard<std::mutex> lock(preparedMutex);
  // A later preparer may have taken the place, and its State must stay registered.
  if (Prepared() == state_) Prepared().reset();
}

size_t SoundPreparer::waiting() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->made.size();
}

void SoundPreparer::Wait() {
  std::unique_lock<std::mutex> lock(state_->mutex);
  state_->finished.wait(lock, [this] { return state_->done; });
}

const std::vector<float>& SoundClip::Samples() const {
  if (pending) {
    // Either way gives the same samples. The patch is dropped only after they are in place, since
    // pending is what marks them as missing; from then on frames() counts the real ones.
    if (!TakePrepared(*this, samples)) samples = Synthesize(*pending, name).samples;
    pending.reset();
  }
  return samples;
}

}  // namespace shamble
