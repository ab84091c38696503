#pragma once

#include <string>

#include "platform/audio/SoundClip.h"
#include "platform/audio/SynthPatch.h"

namespace shamble {

// Renders a patch into a mono clip. The same patch always gives the same samples: noise comes
// from the patch's seed, never from the game's random numbers.
SoundClip Synthesize(const SoundPatch& patch, std::string name);
// The same clip, made when its samples are first asked for (SoundClip::Samples).
SoundClip SynthesizeLater(SoundPatch patch, std::string name);

}  // namespace shamble
