// A level's first seconds in the real windowed game, frame by frame: the hitches a player feels
// when a level starts (its music and first sounds) show as frames far above the median.
//   xvfb-run -a -s "-screen 0 1280x720x24" build/release/bench/level_start_bench [scene] [seconds]
// The frame rate is not limited. SDL's dummy audio driver stands in for a sound card when none
// is chosen, so the sounds are made and mixed as on a player's machine. It prints the median and
// the longest frame, every frame over twice the median, and which of them played a sound for the
// first time (a clip whose samples were still to be made before that frame).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/Runner.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/runtime/Engine.h"
#include "platform/system/Program.h"
#include "support/WindowedLevel.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Frame {
  double ms;
  int firstPlays;  // clips made for the first time in this frame
};

int PendingClips() {
  int n = 0;
  for (const auto& [name, clip] : shamble::Sounds().clips()) n += clip->Pending();
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace shamble;
  const std::string scene = argc > 1 ? argv[1] : "FearfulFray";
  const double seconds = argc > 2 ? std::atof(argv[2]) : 10.0;
  ::setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/0);
  int failed = 0;
  std::optional<bench::WindowedLevel> level = bench::WindowedLevelRun("level_start_bench", scene, failed);
  if (!level) return failed;
  const std::string& home = level->home;
  std::vector<Frame> frames;
  RunHooks hooks;
  hooks.started = [&](Engine& engine) {
    Program::SetTargetFrameRate(0);
    auto last = std::make_shared<Clock::time_point>(Clock::now());
    auto pending = std::make_shared<int>(PendingClips());
    engine.AddHook(FramePoint::Render, [&engine, &frames, seconds, last, pending] {
      const Clock::time_point now = Clock::now();
      const int left = PendingClips();
      frames.push_back({std::chrono::duration<double, std::milli>(now - *last).count(), *pending - left});
      *pending = left;
      *last = now;
      if (engine.time() >= seconds) engine.RequestQuit();
      Program::SetTargetFrameRate(0);  // the level's own limit comes with its first frames
    });
  };
  const int exitCode = RunGame(level->commandLine, hooks);
  std::error_code ignored;
  std::filesystem::remove_all(home, ignored);
  if (exitCode != 0) return exitCode;
  if (frames.size() < 3) {
    std::fprintf(stderr, "level_start_bench: only %zu frames\n", frames.size());
    return 1;
  }
  std::vector<double> sorted;
  for (const Frame& f : frames) sorted.push_back(f.ms);
  std::sort(sorted.begin(), sorted.end());
  const double median = sorted[sorted.size() / 2];
  int over = 0, overWithFirstPlay = 0, firstPlayFrames = 0;
  double worstFirstPlay = 0.0;
  for (size_t i = 0; i < frames.size(); ++i) {
    const Frame& f = frames[i];
    if (f.firstPlays > 0) {
      ++firstPlayFrames;
      worstFirstPlay = std::max(worstFirstPlay, f.ms);
    }
    if (f.ms <= 2.0 * median) continue;
    ++over;
    overWithFirstPlay += f.firstPlays > 0;
    std::printf("frame %zu: %.2f ms (%.1fx median)%s\n", i, f.ms, f.ms / median,
                f.firstPlays > 0 ? ", first play of a sound" : "");
  }
  std::printf(
      "RESULT scene=%s frames=%zu median_ms=%.2f max_ms=%.2f over_2x=%d first_play_frames=%d "
      "worst_first_play_ms=%.2f over_2x_with_first_play=%d\n",
      scene.c_str(), frames.size(), median, sorted.back(), over, firstPlayFrames, worstFirstPlay,
      overWithFirstPlay);
  // The clips played so far and what their samples hold.
  size_t made = 0, samples = 0;
  for (const auto& [name, clip] : Sounds().clips()) {
    made += !clip->Pending();
    samples += clip->samples.size();
  }
  std::printf("SOUNDS clips=%zu played=%zu samples_mb=%.1f\n", Sounds().size(), made,
              static_cast<double>(samples * sizeof(float)) / (1024.0 * 1024.0));
  return 0;
}
