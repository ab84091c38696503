// The horde benchmark: the shooter's per-frame hot loop through the game's own components.
//   shamble-bench-horde [--n=N] [--scenario=PATH] [--plain]
// N defaults to the file's enemy_count; the file to ../shared/bench/horde.ini beside the working
// folder or the source tree. --plain swaps the shared target search for one ray per enemy, so the
// two can be compared. It reports; it does not pass or fail.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "HordeLevel.h"
#include "HordeScenario.h"
#include "platform/core/Log.h"
#include "platform/core/PhysicsSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Engine.h"
#include "state/GameState.h"
#include "state/ProgramState.h"

namespace {

using shamble::bench::HordeScenario;

struct Options {
  // Stays -1 until --n is given; main reads a value that is not positive as a request for the
  // file's enemy count.
  int n = -1;
  std::string scenario;
  bool plain = false;
};

// Reads the arguments from left to right, so a repeated option keeps its last value. On the first
// bad one it prints the reason and returns false, which main turns into exit code 2.
bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--n=", 0) == 0) {
      char* end = nullptr;
      const long n = std::strtol(arg.c_str() + 4, &end, 10);
      // The end pointer rejects an empty value and trailing text: "--n=12x" stops at the x. The
      // upper bound also catches strtol's result on overflow, and keeps the cast to int exact.
      if (end == arg.c_str() + 4 || *end != '\0' || n < 1 || n > 1000000) {
        std::fprintf(stderr, "shamble-bench-horde: --n needs a whole number from 1, not \"%s\"\n",
                     arg.c_str() + 4);
        return false;
      }
      options.n = static_cast<int>(n);
    } else if (arg.rfind("--scenario=", 0) == 0) {
      options.scenario = arg.substr(11);
    } else if (arg == "--plain") {
      options.plain = true;
    } else {
      std::fprintf(stderr,
                   "shamble-bench-horde: unknown option \"%s\"\nusage: shamble-bench-horde [--n=N] "
                   "[--scenario=PATH] [--plain]\n",
                   arg.c_str());
      return false;
    }
  }
  return true;
}

void Report(const char* impl, int n, const std::vector<double>& ms, int64_t physicsTicks,
            const shamble::bench::HordeCounters& c) {
  double mean = 0.0;
  for (double m : ms) mean += m;
  mean /= static_cast<double>(ms.size());
  std::vector<double> sorted = ms;
  std::sort(sorted.begin(), sorted.end());
  const size_t count = sorted.size();
  // An even count has no middle element, so the two around the middle are averaged: of 4 times,
  // the ones at index 1 and 2.
  const double median = count % 2 ? sorted[count / 2] : (sorted[count / 2 - 1] + sorted[count / 2]) / 2;
  // Nearest rank, turned into an index from 0: 50 frames give ceil(47.5) - 1 = 47, the 48th
  // smallest. With few frames it lands on the largest, as 10 give index 9.
  const auto p95Index = static_cast<size_t>(std::ceil(0.95 * static_cast<double>(count))) - 1;
  const double p95 = sorted[std::min(count - 1, p95Index)];
  std::printf("RESULT impl=%s n=%d frames=%zu mean_ms=%.3f median_ms=%.3f p95_ms=%.3f max_ms=%.3f\n", impl, n,
              count, mean, median, p95, sorted.back());
  std::printf(
      "COUNTERS physics_ticks=%lld enemy_rays=%lld enemy_sees_player=%lld aim_rays=%lld aim_visible=%lld "
      "target_checksum=%lld\n",
      static_cast<long long>(physicsTicks), static_cast<long long>(c.enemyRays),
      static_cast<long long>(c.enemySeesPlayer), static_cast<long long>(c.aimRays),
      static_cast<long long>(c.aimVisible), static_cast<long long>(c.targetChecksum));
  std::fflush(stdout);
}

// The physics as the engine sees it, with a stopwatch on Box2D's part of each tick: the push of
// moved transforms, the step, the write-back and the contacts' dispatch.
class StepClock : public shamble::PhysicsSystem {
 public:
  explicit StepClock(shamble::PhysicsWorld& world) : world_(world) {}
  void SyncTransforms() override { world_.SyncTransforms(); }
  void Step(float dt) override {
    // Only this call is timed; SyncTransforms and PointerOver pass through without the clock. The
    // time adds up over the run, and main divides it by the number of frames, not of ticks.
    const auto start = std::chrono::steady_clock::now();
    world_.Step(dt);
    ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  void PointerOver(shamble::Vector2 worldPoint) override { world_.PointerOver(worldPoint); }
  double ms = 0.0;

 private:
  shamble::PhysicsWorld& world_;
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) return 2;
  if (options.scenario.empty()) options.scenario = shamble::bench::FindHordeScenario(SHAMBLE_SOURCE_DIR);
  if (options.scenario.empty()) {
    std::fprintf(stderr,
                 "shamble-bench-horde: no ../shared/bench/horde.ini beside the working folder or the "
                 "source tree; give --scenario=PATH\n");
    return 2;
  }
  std::string error;
  const auto scenario = shamble::bench::ReadHordeScenario(options.scenario, error);
  if (!scenario) {
    std::fprintf(stderr, "shamble-bench-horde: %s\n", error.c_str());
    return 2;
  }
  const int n = options.n > 0 ? options.n : scenario->enemyCount;

  // The reset comes first so that it cannot undo the control mode set after it.
  shamble::ResetProgramState();
  shamble::Game().mainMenu.ControlMode =
      shamble::ControlMode::Touch;  // the aim searches only with touch control
  shamble::Log::SetEcho(false);
  shamble::Engine engine;
  shamble::PhysicsWorld physics;
  StepClock steps(physics);
  engine.SetPhysics(&steps);
  // The level keeps references to the engine, the physics and the scenario, so it is declared
  // after all three and destroyed before them.
  shamble::bench::HordeLevel level(engine, physics, *scenario, n, options.plain);
  // HordeSpawnPoints returns no points at all when no grid can hold n, so the run stops here
  // instead of timing an empty arena.
  if (level.enemies() != n) {
    std::fprintf(stderr, "shamble-bench-horde: %s: the spawn grid holds no %d enemies\n",
                 options.scenario.c_str(), n);
    return 2;
  }

  shamble::bench::HordeCounters counters;
  std::vector<double> ms;
  ms.reserve(static_cast<size_t>(scenario->frames));
  for (int f = 0; f < scenario->frames; ++f) {
    const auto start = std::chrono::steady_clock::now();
    engine.RunFrame(scenario->frameDt);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    // Counting happens after the clock has been read, so its cost stays out of the frame times.
    level.CountFrame(counters);
  }
  Report(options.plain ? "shamble-plain" : "shamble", n, ms, engine.physicsTicks(), counters);
  double total = 0.0;
  for (double m : ms) total += m;
  // Example: 100 frames taking 500 ms in total, 200 ms of them in Step, print 2.00 and 2.50. The
  // ratio is 0 when no step took time.
  std::printf("SPLIT step_ms_per_frame=%.3f frame_over_step=%.2f\n",
              steps.ms / static_cast<double>(ms.size()), steps.ms > 0.0 ? total / steps.ms : 0.0);
  // A level that reports errors measured something other than the game.
  for (const shamble::LogEntry& entry : shamble::Log::Entries()) {
    // The figures are already printed at this point; the first error entry changes the exit code
    // to 1 and adds its text on stderr.
    if (entry.level != shamble::LogLevel::Error) continue;
    std::fprintf(stderr, "shamble-bench-horde: the level logged errors, the first: %s\n", entry.text.c_str());
    return 1;
  }
  return 0;
}
