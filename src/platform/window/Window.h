#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

namespace shamble {

struct WindowSettings {
  std::string title = "Shamble";
  int width = 1280;  // window points; ignored in fullscreen, which takes the desktop's size
  int height = 720;
  bool fullscreen = false;
  // The top-left corner on the desktop; nothing: centred.
  std::optional<int> x;
  std::optional<int> y;
  bool resizable = true;
  bool highDpi = true;  // a drawable with the display's own pixels
  bool vsync = true;
};

// The SDL window with its OpenGL 3.3 core context (functions load through libepoxy).
class Window {
 public:
  // Nothing, with `error` saying why, when there is no display or no such context.
  static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
  // The first display's usable bounds (without the desktop's panels), in window points; false
  // with `error` when there is no display.
  static bool DesktopBounds(int& x, int& y, int& width, int& height, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void Swap() { SDL_GL_SwapWindow(window_); }
  // Swap-interval 1, or as fast as it goes; false when the driver refuses.
  bool SetVsync(bool on);
  void SetFullscreen(bool on);
  // In window points (the input's units) and in drawable pixels.
  void Size(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }
  void DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }
  void Position(int& x, int& y) const { SDL_GetWindowPosition(window_, &x, &y); }
  bool fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }
  SDL_Window* handle() const { return window_; }
  uint32_t id() const { return SDL_GetWindowID(window_); }

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

}  // namespace shamble
