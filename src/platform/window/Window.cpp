/*
 * Creates and tears down the SDL window with its OpenGL context, and asks SDL for the desktop's
 * bounds. SDL counts the initialisations of its video subsystem, so each successful one here is
 * paired with one SDL_QuitSubSystem: Open's is undone by the destructor, or by Open itself when no
 * window was made, and DesktopBounds undoes its own before it returns.
 */
#include "platform/window/Window.h"

namespace shamble {

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display: ") + SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<Window> window(new Window());
#ifdef __EMSCRIPTEN__
  // WebGL 2: the browser offers OpenGL ES 3.0 only, the dialect the renderer is written in.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
  // Like the version and profile above, this has to be set before SDL_CreateWindow, which picks
  // the pixel format from it.
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (settings.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // A position counts only when both coordinates are given: an x of 100 without a y is centred on
  // both axes.
  const int x = settings.x && settings.y ? *settings.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
  const int y = settings.x && settings.y ? *settings.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
  window->window_ = SDL_CreateWindow(settings.title.c_str(), x, y, settings.width, settings.height, flags);
  if (!window->window_) {
    error = std::string("no window: ") + SDL_GetError();
    // The destructor skips its own SDL_QuitSubSystem while window_ is null, so the count is given
    // back here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  window->context_ = SDL_GL_CreateContext(window->window_);
  if (!window->context_) {
    error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
    return nullptr;  // the destructor closes the window
  }
  // Acts on the current context, so it has to follow SDL_GL_CreateContext. A refusal is ignored
  // and the window still opens.
  window->SetVsync(settings.vsync);
  return window;
}

bool Window::DesktopBounds(int& x, int& y, int& width, int& height, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display: ") + SDL_GetError();
    return false;
  }
  SDL_Rect bounds{};
  // The whole display is the fallback when the usable area cannot be had.
  const bool ok = SDL_GetDisplayUsableBounds(0, &bounds) == 0 || SDL_GetDisplayBounds(0, &bounds) == 0;
  if (!ok) error = std::string("no display bounds: ") + SDL_GetError();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (!ok) return false;
  x = bounds.x;
  y = bounds.y;
  width = bounds.w;
  height = bounds.h;
  return true;
}

Window::~Window() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

bool Window::SetVsync(bool on) { return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0; }

void Window::SetFullscreen(bool on) {
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace shamble
