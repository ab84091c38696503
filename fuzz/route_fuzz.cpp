// A playthrough bot's route.
// Fuzz seeds: data/scenes/*.route.json
// Fuzz sources: src/bot/Route.cpp

#include "FuzzSupport.h"
#include "bot/Route.h"

using namespace shamble;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Input input;
  std::string error;
  ParseRoute(std::string(fuzz::Bytes(data, size)), "fuzz.route.json", error);
  Log::Write(LogLevel::Error, error);
  return 0;
}
