// A scene file, read and, when it reads, built into a world with every field set.
// Fuzz seeds: data/scenes/*.json

#include "FuzzSupport.h"
#include "platform/core/World.h"
#include "platform/data/SceneFile.h"
#include "platform/data/TemplateLibrary.h"

using namespace shamble;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Input input;
  static const std::string path = fuzz::WriteScratch("scenes/fuzz.json", "");
  fuzz::WriteScratch("scenes/fuzz.json", fuzz::Bytes(data, size));
  TemplateLibrary library(fuzz::Types(), JoinPath(fuzz::Scratch(), "templates"));
  std::string error;
  if (std::unique_ptr<SceneContent> scene = ReadSceneFile(path, library, error)) {
    World world;
    scene->Build(world);
  }
  Log::Write(LogLevel::Error, error);  // an error line must be text the log can keep
  return 0;
}
