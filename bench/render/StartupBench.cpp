// Start-up and memory against the bare window (bare_window): each round launches the bare
// program, the game to its first main-menu frame, and the game through `level_frames` frames of
// a level, one after the other, and takes each one's wall time from launch to exit and its peak
// resident memory. Run it under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x720x24" build/release/bench/startup_bench [rounds] [level] [level_frames]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/Stats.h"

using shamble::bench::Median;

namespace {

struct Sample {
  double ms = 0.0;
  double peakMb = 0.0;
  bool ok = false;
};

// Runs the program to its end; the child's own peak comes from wait4's usage.
Sample Run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::execv(argv[0], argv.data());
    std::_Exit(127);
  }
  Sample s;
  if (pid < 0) return s;
  int status = 0;
  rusage usage{};
  if (::wait4(pid, &status, 0, &usage) != pid) return s;
  s.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  s.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  s.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 7;
  const std::string level = argc > 2 ? argv[2] : "FearfulFray";
  const std::string levelFrames = argc > 3 ? argv[3] : "300";
  std::string home = "/tmp/shamble-bench-XXXXXX";
  if (!::mkdtemp(home.data())) return 1;
  ::setenv("SHAMBLE_ART", SHAMBLE_ART_DIR, 0);
  const std::string game = SHAMBLE_GAME;
  const std::vector<std::string> common = {
      "--windowed", "--size", "1280x720", "--home", home, "--data", SHAMBLE_SOURCE_DIR "/data"};
  std::vector<std::string> menu = {game, "--scene", "MainMenu", "--frames", "1"};
  std::vector<std::string> inLevel = {game, "--scene", level, "--frames", levelFrames};
  menu.insert(menu.end(), common.begin(), common.end());
  inLevel.insert(inLevel.end(), common.begin(), common.end());
  const std::vector<std::string> bare = {SHAMBLE_BARE_WINDOW};

  std::vector<double> bareMs, bareMb, menuMs, menuMb, levelMs, levelMb;
  for (int round = 0; round < rounds; ++round) {
    const Sample b = Run(bare), m = Run(menu), l = Run(inLevel);
    if (!b.ok || !m.ok || !l.ok) {
      std::fprintf(stderr, "startup_bench: a run failed (bare %d, menu %d, level %d)\n", b.ok, m.ok, l.ok);
      return 1;
    }
    bareMs.push_back(b.ms), bareMb.push_back(b.peakMb);
    menuMs.push_back(m.ms), menuMb.push_back(m.peakMb);
    levelMs.push_back(l.ms), levelMb.push_back(l.peakMb);
  }
  std::error_code ignored;
  std::filesystem::remove_all(home, ignored);
  std::printf("RESULT bare_ms=%.1f menu_first_frame_ms=%.1f ratio=%.2f\n", Median(bareMs), Median(menuMs),
              Median(menuMs) / Median(bareMs));
  std::printf(
      "MEMORY bare_peak_mb=%.1f menu_peak_mb=%.1f level=%s frames=%s level_peak_mb=%.1f over_bare_mb=%.1f\n",
      Median(bareMb), Median(menuMb), level.c_str(), levelFrames.c_str(), Median(levelMb),
      Median(levelMb) - Median(bareMb));
  return 0;
}
