// A template file, found through the library as a scene's reference would find it.
// Fuzz seeds: data/templates/*.json

#include "FuzzSupport.h"
#include "platform/data/TemplateLibrary.h"

using namespace shamble;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Input input;
  fuzz::WriteScratch("templates/fuzz.json", fuzz::Bytes(data, size));
  TemplateLibrary library(fuzz::Types(), JoinPath(fuzz::Scratch(), "templates"));
  std::string error;
  library.Find("fuzz", error);
  Log::Write(LogLevel::Error, error);
  return 0;
}
