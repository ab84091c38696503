/*
 * Holds the drawing resolution and the display size as static state, raising each size to at least
 * 1 before storing it or passing it to the input.
 */
#include "platform/render/Screen.h"

#include <algorithm>

#include "platform/input/Input.h"

namespace shamble {

void Screen::Reset(int width, int height, bool fullScreen) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  fullScreen_ = fullScreen;
  SetWindowSize(width_, height_);
}

void Screen::SetWindowSize(int width, int height) {
  Input::SetScreenSize(std::max(width, 1), std::max(height, 1));
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  fullScreen_ = fullScreen;
  // The fields are set first, so a listener that reads Screen sees the new resolution.
  if (listener_) listener_();
}

void Display::SetSize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

}  // namespace shamble
