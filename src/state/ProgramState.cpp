/*
 * Assigns a fresh GameState over what Game() yields, in place.
 */
#include "state/ProgramState.h"

#include "state/GameState.h"

namespace shamble {

void ResetProgramState() { Game() = GameState{}; }

}  // namespace shamble
