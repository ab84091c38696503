#pragma once

#include <string>

#include "platform/audio/SoundClip.h"
#include "platform/audio/SynthPatch.h"

namespace shamble {

// Renders a patch into a mono clip. The same patch always gives the same samples: noise comes
// from the patch's seed, never from the game's random numbers.
SoundClip Synthesize(const SoundPatch& patch, std::string name);

}  // namespace shamble
