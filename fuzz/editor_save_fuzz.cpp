// A save file loaded into the level editor as ] does: the editor's scene from the data folder,
// the input as savegame.json in the home folder, then a few frames of play with whatever it
// placed. A place the world cannot carry must be refused, and no load may grow the level past
// its limit.
// Fuzz seeds: fuzz/seeds/editor_save/* fuzz/seeds/savegame/*
// Fuzz links: shamble_game

#include "LevelWorld.h"
#include "editor/GameStateManager.h"
#include "editor/LevelEditorObject.h"

using namespace shamble;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Input input;
  fuzz::LevelWorld& level = fuzz::LevelWorld::Get();
  static const std::unique_ptr<SceneContent> editor = [&level] {
    std::string error;
    std::unique_ptr<SceneContent> scene =
        ReadSceneFile(JoinPath(level.data, "scenes/LevelEditor.json"), *level.library, error);
    if (!scene) std::abort();
    return scene;
  }();
  // A file the reader refuses changes nothing (the savegame target reads those): only what it
  // takes is played, which keeps the runs many.
  std::string error;
  if (!GameStateManager::FromJson(fuzz::Bytes(data, size), "fuzz.json", error)) return 0;
  fuzz::WriteScratch(GameStateManager::kSaveFileName, fuzz::Bytes(data, size));
  level.Play([](World& world) { editor->Build(world); }, 3,
             [](World& world) {
               for (GameStateManager* state : world.FindAll<GameStateManager>()) {
                 state->LoadGame();
                 state->LoadGame();  // a second load adds, up to the limit
               }
               if (world.FindAll<LevelEditorObject>().size() > GameStateManager::kMaxPlacedItems)
                 std::abort();  // no file takes the level past the limit
             });
  return 0;
}
