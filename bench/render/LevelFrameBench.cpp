// A level's whole windowed frame (the game's components, the scene, its effects, the HUD, the
// swap) with the level's seven effects on, with them off, and with them on at half resolution,
// in one run: the three take turns in rounds, so the machine's load falls on all of them alike.
// Run it under Xvfb for Mesa's software GL:
//   xvfb-run -a -s "-screen 0 1280x720x24" build/release/bench/level_frame_bench [scene] [rounds]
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
#include "platform/core/World.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/Screen.h"
#include "platform/runtime/Engine.h"
#include "platform/system/Program.h"
#include "settings/RenderResolutionManager.h"
#include "support/Stats.h"
#include "support/WindowedLevel.h"

using shamble::bench::Mean;
using shamble::bench::Median;

namespace {

using Clock = std::chrono::steady_clock;

struct Mode {
  const char* name;
  bool effects;
  bool half;
  std::vector<double> ms;
};

constexpr int kFramesPerTurn = 40;
constexpr int kWarmUp = 5;  // frames after each switch that are not counted

}  // namespace

int main(int argc, char** argv) {
  using namespace shamble;
  const std::string scene = argc > 1 ? argv[1] : "CombatTest";
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 6;
  int failed = 0;
  std::optional<bench::WindowedLevel> level = bench::WindowedLevelRun("level_frame_bench", scene, failed);
  if (!level) return failed;
  const std::string& home = level->home;
  Mode modes[] = {{"effects on", true, false, {}},
                  {"effects off", false, false, {}},
                  {"effects on, half", true, true, {}}};
  RunHooks hooks;
  hooks.started = [&](Engine& engine) {
    Program::SetTargetFrameRate(0);  // as fast as it goes: the level's LimitFps asked for 75
    auto frame = std::make_shared<long long>(-1);
    auto last = std::make_shared<Clock::time_point>();
    engine.AddHook(FramePoint::Render, [&engine, &modes, rounds, frame, last] {
      const Clock::time_point now = Clock::now();
      ++*frame;
      const long long turn = *frame / kFramesPerTurn;
      const long long within = *frame % kFramesPerTurn;
      if (turn >= 3LL * rounds) {
        engine.RequestQuit();
        return;
      }
      Mode& mode = modes[turn % 3];
      if (within == 0) {
        if (PostProcessVolume* volume = engine.world().FindFirst<PostProcessVolume>()) {
          for (EffectKind kind : kAllEffects) volume->profile.Add(kind).active = mode.effects;
        }
        RenderResolutionManager::SetRenderResolution(mode.half);
      } else if (within > kWarmUp) {
        mode.ms.push_back(std::chrono::duration<double, std::milli>(now - *last).count());
      }
      *last = now;
    });
  };
  const int exitCode = RunGame(level->commandLine, hooks);
  std::error_code ignored;
  std::filesystem::remove_all(home, ignored);
  if (exitCode != 0) return exitCode;
  std::printf("scene %s, 1280x720, %d rounds of %d frames each\n", scene.c_str(), rounds, kFramesPerTurn);
  std::printf("%-18s %10s %10s %8s\n", "mode", "mean ms", "median ms", "frames");
  for (const Mode& m : modes)
    std::printf("%-18s %10.2f %10.2f %8zu\n", m.name, Mean(m.ms), Median(m.ms), m.ms.size());
  const double on = Median(modes[0].ms);
  std::printf("ratios of medians: on/off %.2f, half/on %.2f, half/off %.2f\n", on / Median(modes[1].ms),
              Median(modes[2].ms) / on, Median(modes[2].ms) / Median(modes[1].ms));
  return 0;
}
