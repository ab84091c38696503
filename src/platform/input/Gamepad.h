#pragma once

#include <optional>
#include <string_view>

namespace shamble {

// A controller's buttons in the standard layout (A at the bottom of the face buttons); the
// d-pad's four directions count as buttons too.
// clang-format off
enum class PadButton {
  A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
  Up, Down, Left, Right,
};
// clang-format on

constexpr int kPadButtonCount = static_cast<int>(PadButton::Right) + 1;
// Pads 0..3 are told apart; more than four at once is nothing the game plays.
constexpr int kMaxPads = 4;

// 0 the left stick or trigger, 1 the right one.
enum class PadSide { Left, Right };

// "a", "b", "x", "y", "back", "guide", "start", "leftStick", "rightStick", "leftShoulder",
// "rightShoulder", "up", "down", "left", "right".
const char* PadButtonName(PadButton button);
std::optional<PadButton> PadButtonFromName(std::string_view name);
const char* PadSideName(PadSide side);  // "left", "right"

}  // namespace shamble
