#pragma once

#include <memory>
#include <string>

#include "platform/audio/SoundClip.h"
#include "platform/audio/SynthPatch.h"

namespace shamble {

class SoundLibrary;

// Renders a patch into a mono clip. The same patch always gives the same samples: noise comes
// from the patch's seed, never from the game's random numbers.
SoundClip Synthesize(const SoundPatch& patch, std::string name);
// The same clip, made when its samples are first asked for (SoundClip::Samples).
SoundClip SynthesizeLater(SoundPatch patch, std::string name);

// Synthesizes the library's pending clips on a worker thread, so a sound's first play (a
// level's music in its first frame) finds its samples made: SoundClip::Samples takes them from
// here. The clips themselves are only touched by the thread that plays them. Destroying it stops
// the worker after the clip in hand. Without threads (the web) it does nothing.
class SoundPreparer {
 public:
  explicit SoundPreparer(const SoundLibrary& sounds);
  ~SoundPreparer();
  SoundPreparer(const SoundPreparer&) = delete;
  SoundPreparer& operator=(const SoundPreparer&) = delete;

  // Waits until the worker has made every clip (benchmarks and tests).
  void Wait();
  // Clips made and not yet taken by their first play.
  size_t waiting() const;

  struct State;  // shared with SoundClip::Samples, which takes the made samples

 private:
  std::shared_ptr<State> state_;
};

}  // namespace shamble
