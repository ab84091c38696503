// Loading and unloading a scene of the game's own enemies at two sizes, in one run, so the ratio
// shows whether the cost grows with the number of objects and no faster:
//   shamble-bench-scene [small] [rounds]
// `small` (default 1000) is the smaller scene's object count, the larger holds ten times as many.
// Each round loads the small scene, an empty one, the large scene and the empty one again; the
// load is the scene's read, build and start, the unload the change to the empty scene.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Registration.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/data/Project.h"
#include "platform/data/SceneFile.h"
#include "platform/data/TemplateLibrary.h"
#include "platform/data/TypeRegistry.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Engine.h"
#include "state/ProgramState.h"
#include "support/Stats.h"

using shamble::bench::Median;
using shamble::bench::MsSince;

namespace {

using Clock = std::chrono::steady_clock;

// A scene of zombies on a grid, a wall per row: the objects a level's horde adds up to. Each
// zombie is a root and its markers; `objects` is what the scene should come to, near enough.
std::string HordeSceneText(int objects, int objectsPerZombie) {
  const int zombies = std::max(1, objects / objectsPerZombie);
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(zombies))));
  std::string text = "{\"version\": 2, \"objects\": [";
  for (int i = 0; i < zombies; ++i) {
    if (i) text += ",";
    const int x = i % side;
    const int y = i / side;
    text += "{\"template\": \"Zombie\", \"name\": \"Zombie " + std::to_string(i) + "\", \"position\": [" +
            std::to_string(x) + ", " + std::to_string(y) + "]}";
  }
  text += "]}";
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace shamble;
  const int small = argc > 1 ? std::atoi(argv[1]) : 1000;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
  if (small < 10 || rounds < 1) {
    std::fprintf(stderr, "usage: shamble-bench-scene [small objects, at least 10] [rounds]\n");
    return 2;
  }
  const std::string data = std::string(SHAMBLE_SOURCE_DIR) + "/data";
  Log::SetEcho(false);
  ResetProgramState();
  TypeRegistry& types = Types();
  RegisterAllTypes(types);
  std::string error;
  std::optional<Project> project = ReadProjectFile(data + "/project.json", error);
  if (!project) {
    std::fprintf(stderr, "shamble-bench-scene: %s\n", error.c_str());
    return 2;
  }
  Sounds().LoadFolder(data + "/sounds");
  TemplateLibrary library(types, data + "/templates", &project->layers);

  PhysicsWorld physics;
  physics.layers().Assign(project->layers, project->collision);
  Engine engine;
  engine.SetPhysics(&physics);
  World& world = engine.world();
  const int empty = world.scenes().Add("Empty", CodeSceneLoader([](World&) {}));

  // One zombie's objects, from the template itself.
  world.LoadSceneNow(world.scenes().Add(
      "One", [&](std::string& e) { return ReadSceneText(HordeSceneText(1, 1), "one.json", library, e); }));
  const int perZombie = std::max<int>(1, static_cast<int>(world.objects().size()));
  world.LoadSceneNow(empty);

  struct Size {
    int objects;
    int scene;
    size_t built = 0;
    std::vector<double> load, unload;
  };
  std::vector<Size> sizes;
  for (int objects : {small, small * 10}) {
    const std::string text = HordeSceneText(objects, perZombie);
    const int scene = world.scenes().Add("Horde" + std::to_string(objects), [text, &library](std::string& e) {
      return ReadSceneText(text, "horde.json", library, e);
    });
    sizes.push_back({objects, scene, 0, {}, {}});
  }
  for (int round = 0; round < rounds; ++round) {
    for (Size& size : sizes) {
      auto start = Clock::now();
      if (!world.LoadSceneNow(size.scene)) {
        std::fprintf(stderr, "shamble-bench-scene: the horde scene did not load\n");
        return 1;
      }
      engine.RunFrame(1.0 / 60.0);  // the first frame starts every component
      size.load.push_back(MsSince(start));
      size.built = world.objects().size();
      start = Clock::now();
      world.LoadSceneNow(empty);
      size.unload.push_back(MsSince(start));
    }
  }
  for (const Size& size : sizes) {
    std::printf("RESULT objects=%zu load_ms=%.2f unload_ms=%.2f\n", size.built, Median(size.load),
                Median(size.unload));
  }
  const Size& a = sizes[0];
  const Size& b = sizes[1];
  std::printf("RATIO objects=%.2f load=%.2f unload=%.2f\n",
              static_cast<double>(b.built) / static_cast<double>(a.built), Median(b.load) / Median(a.load),
              Median(b.unload) / Median(a.unload));
  for (const LogEntry& entry : Log::Entries()) {
    if (entry.level != LogLevel::Error) continue;
    std::fprintf(stderr, "shamble-bench-scene: the scene logged errors, the first: %s\n", entry.text.c_str());
    return 1;
  }
  return 0;
}
