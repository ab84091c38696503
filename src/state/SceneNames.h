#pragma once

namespace shamble {

// The scenes the game's code loads or recognises by name (data/project.json lists them all).
namespace SceneNames {
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kLanguages = "Languages";
inline constexpr const char* kCustomise = "Customise";
// The main menu is the first scene of the list; the way back to it loads it by its place.
inline constexpr int kMainMenuIndex = 0;
}  // namespace SceneNames

}  // namespace shamble
