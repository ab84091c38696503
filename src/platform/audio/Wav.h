#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/SoundClip.h"

namespace shamble {

// RIFF WAVE files: 8-, 16-, 24- and 32-bit integer PCM and 32-bit float, any rate, one or two
// channels. On failure `error` says why (without the file name, which the caller knows).
std::optional<SoundClip> ReadWav(std::string_view bytes, std::string name, std::string& error);

// 16-bit PCM, so any tool can open what the synthesizer made.
std::string WriteWav(const SoundClip& clip);

}  // namespace shamble
