// The project file: the scene list, layers, collision matrix and settings.
// Fuzz seeds: data/project.json

#include "FuzzSupport.h"
#include "platform/data/Project.h"

using namespace shamble;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Input input;
  const std::string path = fuzz::WriteScratch("project.json", fuzz::Bytes(data, size));
  std::string error;
  ReadProjectFile(path, error);
  Log::Write(LogLevel::Error, error);
  return 0;
}
