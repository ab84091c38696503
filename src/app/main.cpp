/*
 * Turns the process arguments into a command line and hands it to the game's runner, whose result
 * becomes the exit code; a request for help or the version is answered before any game starts.
 */
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Runner.h"

namespace {

int Run(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto commandLine = shamble::ParseCommandLine(args, error);
  if (!commandLine) {
    // A bad command line goes to stderr with code 2; help and version text that was asked for goes
    // to stdout with 0.
    std::fprintf(stderr, "shamble: %s\n%s", error.c_str(), shamble::UsageText());
    return 2;
  }
  if (commandLine->help) {
    std::fputs(shamble::UsageText(), stdout);
    return 0;
  }
  if (commandLine->version) {
    std::fputs(shamble::VersionText().c_str(), stdout);
    return 0;
  }
  return shamble::RunGame(*commandLine);
}

}  // namespace

int main(int argc, char** argv) {
#if defined(__cpp_exceptions)
  // Nothing of ours throws; a library that still does must not end the run without a word.
  try {
    return Run(argc, argv);
  } catch (const std::exception& problem) {
    std::fprintf(stderr, "shamble: stopped by an unexpected error: %s\n", problem.what());
    return 1;
  }
#else
  return Run(argc, argv);
#endif
}
