#pragma once

#include <optional>
#include <string>

namespace shamble {

// Where and how large the desktop window was when the player last closed it, kept in
// "window-state.json" beside the preferences (docs/cli.md). It is not a preference: Reset in the
// menu empties the store, and a player who just arranged the window keeps it.
struct WindowPlacement {
  int width = 0;  // window points, outside full screen
  int height = 0;
  std::optional<int> x;  // the top-left corner on the desktop; nothing: centred
  std::optional<int> y;
  bool fullScreen = false;
  bool operator==(const WindowPlacement&) const = default;
};

// A rectangle of the desktop the window may use (the display's usable bounds: without panels).
struct DesktopArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The window's size on a desktop where nothing was remembered: the default picture (16:9) at
// the largest size that fits in `kDesktopShare` of the desktop, never larger than 1920x1080 and
// never smaller than 320x180 or the desktop itself.
constexpr float kDesktopShare = 0.8f;
WindowPlacement FirstPlacement(const DesktopArea& desktop);

// What the window opens with: `--size` wins (centred, windowed); else what was remembered, if it
// still lies on this desktop (a window larger than the desktop shrinks to the first placement's
// size, one whose corner is off the desktop is centred); else the first placement.
WindowPlacement ChoosePlacement(const DesktopArea& desktop, const std::optional<WindowPlacement>& remembered,
                                const std::optional<std::pair<int, int>>& commandLineSize);

// The remembered placement; nothing when the file is missing or broken (then `error` says which
// file and where, and the caller logs it: a broken file never stops the game).
std::optional<WindowPlacement> ReadWindowPlacement(const std::string& path, std::string& error);
bool WriteWindowPlacement(const std::string& path, const WindowPlacement& placement, std::string& error);

}  // namespace shamble
