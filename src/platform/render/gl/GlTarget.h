#pragma once

#include <epoxy/gl.h>

namespace shamble {

// An offscreen picture to draw into and sample from: an RGBA8 texture (the format OpenGL ES 3.0
// and WebGL 2 render to without extensions) behind a framebuffer, filtered linearly and clamped.
class GlTarget {
 public:
  GlTarget() = default;
  ~GlTarget() { Release(); }
  GlTarget(const GlTarget&) = delete;
  GlTarget& operator=(const GlTarget&) = delete;

  // (Re)creates the picture when its size differs; its content is then undefined. True when it
  // was (re)created.
  bool Resize(int width, int height);
  void Bind() const;  // as the framebuffer drawn to, with the viewport over all of it
  void Release();

  GLuint framebuffer() const { return framebuffer_; }
  GLuint texture() const { return texture_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  GLuint framebuffer_ = 0;
  GLuint texture_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace shamble
