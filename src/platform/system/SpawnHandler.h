#pragma once

#include <string>

namespace shamble {

// Starts `program` (looked up in PATH) with `argument` as its only argument, without a shell,
// and leaves it running. The desktop does this with posix_spawn (SpawnHandlerPosix.cpp); the web
// build will supply its own file that hands the address to the page (window.open) instead.
bool SpawnHandler(const std::string& program, const std::string& argument, std::string& error);

// Reaps every handler started so far, waiting for those still running; returns how many.
int WaitForHandlers();

}  // namespace shamble
