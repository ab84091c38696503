#pragma once

namespace shamble {

// Puts the game's whole state back to its program-start value (a fresh GameState): at program
// start and between tests.
void ResetProgramState();

}  // namespace shamble
