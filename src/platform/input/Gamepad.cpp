/*
 * Turns pad buttons into names and back through one table indexed by the enumeration's value, and
 * names the two pad sides.
 */
#include "platform/input/Gamepad.h"

#include <iterator>

namespace shamble {

namespace {

// In the order of the enumeration.
constexpr const char* kNames[] = {
    "a",
    "b",
    "x",
    "y",
    "back",
    "guide",
    "start",
    "leftStick",
    "rightStick",
    "leftShoulder",
    "rightShoulder",
    "up",
    "down",
    "left",
    "right",
};
// This compares counts only; two names in the wrong order would still compile.
static_assert(std::size(kNames) == kPadButtonCount, "every pad button needs its name");

}  // namespace

const char* PadButtonName(PadButton button) { return kNames[static_cast<size_t>(button)]; }

// The match is exact and case-sensitive: "leftStick" is found, "leftstick" gives nothing.
std::optional<PadButton> PadButtonFromName(std::string_view name) {
  for (size_t i = 0; i < std::size(kNames); ++i) {
    if (name == kNames[i]) return static_cast<PadButton>(i);
  }
  return std::nullopt;
}

const char* PadSideName(PadSide side) { return side == PadSide::Left ? "left" : "right"; }

}  // namespace shamble
