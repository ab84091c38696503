// A translation file (gettext PO).
// Fuzz seeds: data/locale/*.po

#include <cstdio>

#include "FuzzSupport.h"
#include "platform/core/Utf8.h"
#include "platform/locale/PoReader.h"

using namespace shamble;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Input input;
  std::string error;
  if (const auto entries = ParsePo(fuzz::Bytes(data, size), "fuzz.po", error)) {
    // What the reader keeps is shown and logged: it must be text.
    for (const PoEntry& entry : *entries) {
      if (!IsValidUtf8(entry.context) || !IsValidUtf8(entry.id) || !IsValidUtf8(entry.text) ||
          entry.text.find('\0') != std::string::npos) {
        std::fprintf(stderr, "line %d: the entry is not clean text\n", entry.line);
        std::abort();
      }
    }
  }
  Log::Write(LogLevel::Error, error);
  return 0;
}
