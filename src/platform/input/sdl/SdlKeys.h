#pragma once

#include <SDL.h>

#include <optional>

#include "platform/input/Key.h"

namespace shamble {

// Our key for an SDL key code; nothing for keys the engine does not know.
std::optional<Key> KeyFromSdl(SDL_Keycode code);

}  // namespace shamble
