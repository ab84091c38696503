#pragma once

#include <memory>

#include "platform/audio/AudioBackend.h"

namespace shamble {

// The device's backend (SDL2_mixer), or the silent one with a single warning line when no
// audio device opens, so the game always has something to play on. `silent` asks for the
// silent backend outright (headless runs).
std::unique_ptr<AudioBackend> OpenAudioBackend(bool silent);

}  // namespace shamble
