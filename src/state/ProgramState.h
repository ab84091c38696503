#pragma once

#include "platform/data/Field.h"

namespace shamble {

// Puts every class-wide field of the game back to its program-start value: at program start
// and between tests.
void ResetProgramState();

// Every registered class-wide field of the game as it stood when the program started, before
// main(): the values its declaration gives it.
const OrderedJson& ProgramStartValues();

}  // namespace shamble
