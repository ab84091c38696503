#pragma once

#include <string>

#include "app/CommandLine.h"

namespace shamble {

class Engine;
class GuiContext;

// Plays the started engine in a window (--windowed, --fullscreen, --size) until the window is
// closed, the game quits or --frames frames have run. The window's settings (frame rate, vsync,
// the mouse as a touch, the gamepad's zones) come from <data>/window.json when it is there.
// `scripted`: the engine's input comes from a script, so the window's own input only closes it.
// `gui` (the engine's GUI pass, or null) is drawn over everything each frame.
// Returns the exit code: 1 when there is no display, no GL context or no sprite atlas.
int RunWindowed(const CommandLine& commandLine, Engine& engine, GuiContext* gui,
                const std::string& dataFolder, bool scripted);

// "window-state.json" in the settings folder: the window's last size, place and full screen.
std::string WindowPlacementFile();

// The folder with the built sprite atlases: $SHAMBLE_ART, else art/ beside the executable.
std::string FindArtFolder();

}  // namespace shamble
