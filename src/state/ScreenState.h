#pragma once

#include <cstdint>
#include <string>

namespace shamble {

// The main menu's keyboard focus: the focused control's name (a GUI button's: "GUI Play",
// "GUI tab 3", "GUI slot 2", ...), empty while there is none; for the state dump and the tests.
struct MenuFocusState {
  std::string focused;
  bool operator==(const MenuFocusState&) const = default;
};

// The last level end already told (`LastLevelOutcomeState.serial`): a later visit of the menu
// (back from the settings) says nothing again.
struct LevelOutcomeBannerState {
  int32_t told = 0;
  bool operator==(const LevelOutcomeBannerState&) const = default;
};

// Some level's pause is open now: the player's controls and the editor read no input.
struct PauseState {
  bool open = false;
  bool operator==(const PauseState&) const = default;
};

// Set when a left level editor kept its layout; the next editor says so.
struct LevelEditorState {
  bool recoveryWritten = false;
  bool operator==(const LevelEditorState&) const = default;
};

}  // namespace shamble
