#pragma once

#include <cstdint>

namespace shamble {

class World;

// Draws the world's cameras once a frame, after the frame's ticks. The OpenGL backend draws to
// the window; the null backend, for headless runs and tests, only counts.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void Render(const World& world) = 0;
  // The drawable area in pixels (high-DPI screens have more pixels than window points).
  virtual void SetDrawableSize(int width, int height) = 0;
};

class NullRenderer final : public Renderer {
 public:
  void Render(const World&) override { ++frames_; }
  void SetDrawableSize(int, int) override {}
  int64_t frames() const { return frames_; }

 private:
  int64_t frames_ = 0;
};

}  // namespace shamble
