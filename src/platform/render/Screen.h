#pragma once

#include <functional>

namespace shamble {

// The game's screen resolution: the size in pixels the game world is drawn at (then stretched
// over the window), and whether it fills the display. The UI, the touch and mouse positions and
// everything laid out from them stay in the window's pixels (Input::ScreenWidth/Height) whatever
// the resolution, so a lower resolution blurs the world but never enlarges the HUD.
class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static bool fullScreen() { return fullScreen_; }
  // Sizes below 1 become 1. The window (or whatever shows the game) hears of it.
  static void SetResolution(int width, int height, bool fullScreen);

  // For the platform: the resolution the program starts with, without telling the listener, in
  // a window (or canvas) of the same size; and who carries a change out (the windowed run),
  // null for none.
  static void Reset(int width, int height, bool fullScreen);
  // For the platform: the window (or canvas) was resized; the input's screen follows it.
  static void SetWindowSize(int width, int height);
  static void SetListener(std::function<void()> listener) { listener_ = std::move(listener); }

 private:
  static inline int width_ = 1280;
  static inline int height_ = 720;
  static inline bool fullScreen_ = false;
  static inline std::function<void()> listener_;
};

// What the game is shown on, whatever resolution it draws at: in a windowed run the window
// itself (a 1280x720 window on a larger desktop is a 1280x720 display, and a resize or full
// screen changes it), a phone's or the desktop's whole screen in full screen, and --display in
// headless runs.
class Display {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  // For the platform (the window at start-up, --display in headless runs).
  static void SetSize(int width, int height);
  // A phone or a tablet held in the hand (the browser says its pointer is coarse), which the
  // player turns rather than resizes.
  static bool handheld() { return handheld_; }
  static void SetHandheld(bool handheld) { handheld_ = handheld; }

 private:
  static inline int width_ = 1280;
  static inline int height_ = 720;
  static inline bool handheld_ = false;
};

}  // namespace shamble
