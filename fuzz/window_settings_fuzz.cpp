// The window's settings file (window.json), with its game controller's touch zones.
// Fuzz seeds: data/window.json
// Fuzz sources: src/app/WindowSettingsFile.cpp src/app/VersionOneJson.cpp

#include "FuzzSupport.h"
#include "app/WindowSettingsFile.h"

using namespace shamble;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Input input;
  const std::string path = fuzz::WriteScratch("window.json", fuzz::Bytes(data, size));
  std::string error;
  ReadWindowedSettings(path, error);
  Log::Write(LogLevel::Error, error);
  return 0;
}
