// Compiled as part of the game's player folder: only the program wires in the SDL window.
#include "platform/window/Window.h"
