#pragma once

// A game world as the runner builds it, for the targets that reach past reading into play: every
// component type of the game, the project's layers and physics, the real templates. Made once
// per process; each input loads into it, steps a few frames and empties it again.

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "app/Registration.h"
#include "platform/core/World.h"
#include "platform/data/Project.h"
#include "platform/data/SceneFile.h"
#include "platform/data/TemplateLibrary.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Engine.h"
#include "platform/store/Paths.h"
#include "platform/store/Preferences.h"
#include "state/ProgramState.h"

namespace shamble::fuzz {

class LevelWorld {
 public:
  static LevelWorld& Get() {
    static LevelWorld* world = new LevelWorld;  // lives to the end: the leak check ignores it
    return *world;
  }

  // Runs `build` as scene 1, then `then` on the loaded world, and steps `frames` frames of
  // 1/60 s; then goes back to the empty scene 0, so whatever the input made is gone before the
  // next one.
  void Play(std::function<void(World&)> build, int frames, const std::function<void(World&)>& then = {}) {
    build_ = std::move(build);
    engine.world().LoadSceneNow(1);
    if (then) then(engine.world());
    for (int i = 0; i < frames; ++i) engine.RunFrame(1.0 / 60.0);
    engine.world().LoadSceneNow(0);
    engine.RunFrame(1.0 / 60.0);
    build_ = nullptr;
  }

  std::string data;
  std::optional<Project> project;  // the templates' library keeps its layers
  TypeRegistry types;
  std::unique_ptr<TemplateLibrary> library;
  PhysicsWorld physics;
  Engine engine;

 private:
  LevelWorld() {
    Log::SetEcho(false);
    const char* given = std::getenv("SHAMBLE_DATA");
    data = given ? given : "data";  // tools/fuzz.sh runs from the repository's root
    RegisterAllTypes(types);
    std::string error;
    project = ReadProjectFile(JoinPath(data, "project.json"), error);
    if (!project) std::abort();  // no data folder: nothing to fuzz against
    physics.layers().Assign(project->layers, project->collision);
    library = std::make_unique<TemplateLibrary>(types, JoinPath(data, "templates"), &project->layers);
    StoragePaths::SetHome(Scratch());
    Preferences::Open(StoragePaths::PreferencesFile());
    ResetProgramState();
    engine.SetPhysics(&physics);
    engine.world().scenes().Add("Empty", CodeSceneLoader([](World&) {}));
    engine.world().scenes().Add("Fuzz", CodeSceneLoader([this](World& world) {
                                  if (build_) build_(world);
                                }));
    engine.Start(0);
  }

  std::function<void(World&)> build_;
};

}  // namespace shamble::fuzz
