#pragma once

#include <array>
#include <utility>

namespace shamble {

// How the player plays: by touch (a finger, or a pad playing through touch's zones and auto-aim)
// or with keys and the mouse. None until the menu or a level first follows the device.
enum class ControlMode { None, Touch, Mouse };

// The names the preference "ControlMode", the dump and --set use; None is the empty text.
inline constexpr std::array<std::pair<const char*, ControlMode>, 3> kControlModeNames{{
    {"", ControlMode::None},
    {"Touch", ControlMode::Touch},
    {"Mouse", ControlMode::Mouse},
}};

// "Touch", "Mouse", or "" for None: the text the preference and the dump hold.
const char* ControlModeName(ControlMode mode);

// What M and the Controls buttons switch to: keys and mouse from anything but keys and mouse.
constexpr ControlMode Switched(ControlMode mode) {
  return mode == ControlMode::Mouse ? ControlMode::Touch : ControlMode::Mouse;
}

}  // namespace shamble
