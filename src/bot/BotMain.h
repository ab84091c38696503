#pragma once

#include <string>
#include <vector>

namespace shamble {

// shamble-bot's exit codes beyond the runner's own (0 done, 1 unreadable data, 2 bad command line).
inline constexpr int kBotTimedOut = 3;
inline constexpr int kBotDied = 4;

// `shamble-bot --scene N [--controls touch|mouse|gamepad] [--dump FILE] [--seconds S]` and the
// runner's other headless options (docs/cli.md): plays the level headless along its route and
// returns the exit code. `--campaign` instead starts at scene 0 and plays every level in turn
// through the language screen and the main menu.
// `--help` (or `-h`) and `--version` print the bot's usage or version and play nothing.
int RunBot(const std::vector<std::string>& args);
const char* BotUsageText();

}  // namespace shamble
