#pragma once

namespace shamble {

// Puts every class-wide field of the game back to its program-start value: at program start
// and between tests.
void ResetProgramState();

}  // namespace shamble
