// data/config.json's reader on arbitrary bytes: it must report, never crash or throw.
// Fuzz seeds: data/config.json
// Fuzz links: shamble_state
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "state/ConfigFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  shamble::GameConfig config;
  std::vector<std::string> errors;
  const bool ok = shamble::ReadConfigText(std::string_view(reinterpret_cast<const char*>(data), size),
                                          "config.json", config, errors);
  // A read that says it went through has said nothing wrong, and the other way round.
  if (ok != errors.empty()) __builtin_trap();
  return 0;
}
