// Colour strings come from scenes, templates and the preferences file, all of which a player can
// edit. Any text must either be refused or read back, written and read again to the same colour.
// Fuzz seeds: fuzz/seeds/colour/*
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/core/ColorText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace shamble;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Color first{0.1f, 0.2f, 0.3f, 0.4f};
  if (!ParseColorString(text, first)) {
    if (!(first == Color{0.1f, 0.2f, 0.3f, 0.4f})) std::abort();
    return 0;
  }
  Color again;
  if (!ParseColorString("#" + ColorToHexRGBA(first), again) || !(again == first)) std::abort();
  (void)FormatShortestFloat(first.a);
  return 0;
}
