#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/CommandLine.h"

namespace shamble::bench {

// The real game in a 1280x720 window on `scene`, with a fresh temporary home and a player that
// cannot die, so the level stays on screen for the whole run. Nothing, after a line on stderr
// that starts with `bench`, when there is no home (`exitCode` 1) or the command line is refused (2).
struct WindowedLevel {
  std::string home;  // the caller removes it
  CommandLine commandLine;
};

inline std::optional<WindowedLevel> WindowedLevelRun(const char* bench, const std::string& scene,
                                                     int& exitCode) {
  std::string home = "/tmp/shamble-bench-XXXXXX";
  if (!::mkdtemp(home.data())) {
    std::fprintf(stderr, "%s: no temporary home\n", bench);
    exitCode = 1;
    return std::nullopt;
  }
  const std::vector<std::string> args = {"--scene",
                                         scene,
                                         "--windowed",
                                         "--size",
                                         "1280x720",
                                         "--home",
                                         home,
                                         "--data",
                                         SHAMBLE_SOURCE_DIR "/data",
                                         "--set",
                                         "Player.HP=1000000000"};
  std::string error;
  auto cl = ParseCommandLine(args, error);
  if (!cl) {
    std::fprintf(stderr, "%s: %s\n", bench, error.c_str());
    exitCode = 2;
    return std::nullopt;
  }
  return WindowedLevel{home, std::move(*cl)};
}

}  // namespace shamble::bench
