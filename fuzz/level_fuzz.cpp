// A scene file read with every component type of the game and the real templates, then played:
// loaded into a world with the project's physics and stepped a few frames. Reading must refuse
// what the world cannot carry (a zombie 2e8 units out once aborted the ray tree there).
// Fuzz seeds: data/scenes/*.json fuzz/seeds/level/*
// Fuzz links: shamble_game

#include "LevelWorld.h"

using namespace shamble;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Input input;
  fuzz::LevelWorld& level = fuzz::LevelWorld::Get();
  std::string error;
  std::unique_ptr<SceneContent> content =
      ReadSceneText(fuzz::Bytes(data, size), "fuzz.json", *level.library, error);
  if (!content) return 0;
  level.Play([&content](World& world) { content->Build(world); }, 5);
  return 0;
}
