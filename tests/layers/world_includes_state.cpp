// Compiled as part of the game's world folder: the state below it, and the engine, are in reach.
#include "platform/physics/Body.h"
#include "state/Layers.h"
#include "world/Enemy.h"

int WorldSeesWhatItLinks() { return shamble::layer::kEnemy; }
