#pragma once

#include <functional>

namespace shamble {

// The game's screen resolution: the size in pixels the scene is drawn at (then stretched over
// the window), and whether it fills the display. The UI and the touch and mouse positions are
// in these pixels: setting the resolution sets the input's screen size too.
class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static bool fullScreen() { return fullScreen_; }
  // Sizes below 1 become 1. The window (or whatever shows the game) hears of it.
  static void SetResolution(int width, int height, bool fullScreen);

  // For the platform: the resolution the program starts with, without telling the listener;
  // and who carries a change out (the windowed run), null for none.
  static void Reset(int width, int height, bool fullScreen);
  static void SetListener(std::function<void()> listener) { listener_ = std::move(listener); }

 private:
  static inline int width_ = 1280;
  static inline int height_ = 720;
  static inline bool fullScreen_ = false;
  static inline std::function<void()> listener_;
};

// The display the game runs on: its own size, whatever resolution the game draws at.
class Display {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  // For the platform (the window at start-up, --display in headless runs).
  static void SetSize(int width, int height);

 private:
  static inline int width_ = 1280;
  static inline int height_ = 720;
};

}  // namespace shamble
