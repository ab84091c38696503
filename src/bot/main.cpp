#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "bot/BotMain.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
#if defined(__cpp_exceptions)
  // Nothing of ours throws; a library that still does must not end the run without a word.
  try {
    return shamble::RunBot(args);
  } catch (const std::exception& problem) {
    std::fprintf(stderr, "shamble-bot: stopped by an unexpected error: %s\n", problem.what());
    return 1;
  }
#else
  return shamble::RunBot(args);
#endif
}
