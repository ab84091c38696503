/*
 * Owns a colour texture and the framebuffer that draws into it, so that one pass can sample what
 * another has drawn. Resize must have run before Bind or the texture is of use, and Release puts
 * the object back into its empty state.
 */
#include "platform/render/gl/GlTarget.h"

#include <algorithm>

namespace shamble {

bool GlTarget::Resize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  // With the size unchanged the picture survives, and false tells the caller so; MotionBlur uses
  // this to judge its history.
  if (texture_ && width == width_ && height == height_) return false;
  Release();
  width_ = width;
  height_ = height;
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &framebuffer_);
  // The new framebuffer stays bound on return, so callers bind their own target afterwards.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  // New texture storage has undefined contents, so it starts as opaque black.
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  return true;
}

void GlTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width_, height_);
}

void GlTarget::Release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (texture_) glDeleteTextures(1, &texture_);
  framebuffer_ = 0;
  texture_ = 0;
  width_ = 0;
  height_ = 0;
}

}  // namespace shamble
