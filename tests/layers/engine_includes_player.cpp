// Compiled as part of the engine's core: it must not find the game's player.
#include "player/Player.h"
