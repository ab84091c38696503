/*
 * Translates keys to the names used in scripts and back, through one table indexed by the
 * enumeration's value. Key::Digit0, after 26 letters, has value 26 and finds "0" there. The
 * static_assert compares only the counts, so two swapped names would still compile and the order
 * has to be kept by hand.
 */
#include "platform/input/Key.h"

#include <iterator>

namespace shamble {

namespace {

// In the order of the enumeration.
// clang-format off
constexpr const char* kNames[] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Escape", "Return", "Space", "Tab", "Backspace", "Delete", "Insert", "Home", "End", "Page Up",
    "Page Down", "Caps Lock",
    "Left Arrow", "Right Arrow", "Up Arrow", "Down Arrow",
    "Left Shift", "Right Shift", "Left Control", "Right Control", "Left Alt", "Right Alt",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "-", "=", "Left Bracket", "Right Bracket", "\\", ";", "'", "`", ",", ".", "/",
    "Keypad 0", "Keypad 1", "Keypad 2", "Keypad 3", "Keypad 4", "Keypad 5", "Keypad 6", "Keypad 7",
    "Keypad 8", "Keypad 9",
    "Keypad .", "Keypad /", "Keypad *", "Keypad -", "Keypad +", "Keypad Enter",
};
// clang-format on
static_assert(std::size(kNames) == kKeyCount, "every key needs its name");

}  // namespace

// Does no range check; `key` must be one of the enumerators.
const char* KeyName(Key key) { return kNames[static_cast<size_t>(key)]; }

// Searches the table in order; an unknown name gives nullopt, which the script parser reports.
std::optional<Key> KeyFromName(std::string_view name) {
  for (size_t i = 0; i < std::size(kNames); ++i) {
    if (name == kNames[i]) return static_cast<Key>(i);
  }
  return std::nullopt;
}

}  // namespace shamble
