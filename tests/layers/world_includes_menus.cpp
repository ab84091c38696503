// Compiled as part of the game's world folder: the menus stand above it.
#include "menus/MainMenu.h"
