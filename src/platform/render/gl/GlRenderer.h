#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"

namespace shamble {

class GlFont;
class SpriteCatalog;

// Draws the world through its cameras with OpenGL 3.3 core, in the subset OpenGL ES 3.0 shares:
// every sprite and text of the frame goes into one vertex buffer, sorted once, then each camera
// (in increasing depth, inside its viewport) draws it batch by batch, one call per texture run.
class GlRenderer final : public Renderer {
 public:
  // Nothing, with `error` saying why, when the shaders do not build. The catalog's atlas images
  // are loaded with SDL2_image; one that cannot be read is an error line and draws nothing.
  static std::unique_ptr<GlRenderer> Create(const SpriteCatalog& sprites, const std::string& fontFolder,
                                            std::string& error);
  ~GlRenderer() override;

  void Render(const World& world) override;
  void SetDrawableSize(int width, int height) override;
  // The screen's size in the units of the input (window points), for cameras' viewports.
  void SetScreenSize(int width, int height);
  const DrawList& lastFrame() const { return list_; }
  int lastDrawCalls() const { return drawCalls_; }
  // What the passes drawn over the scene (the UI canvases) share with it.
  const SpriteCatalog& sprites() const { return sprites_; }
  GlFont& font() { return *font_; }
  GLuint TextureOf(int texture) const;
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  int drawableWidth() const { return drawableWidth_; }
  int drawableHeight() const { return drawableHeight_; }

 private:
  explicit GlRenderer(const SpriteCatalog& sprites);
  bool Init(const std::string& fontFolder, std::string& error);
  void Upload();

  const SpriteCatalog& sprites_;
  std::unique_ptr<GlFont> font_;
  std::vector<GLuint> atlasTextures_;
  GLuint program_ = 0;
  GLint viewProjection_ = -1;
  GLuint vao_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  size_t indexQuads_ = 0;  // quads the index buffer covers
  int drawableWidth_ = 1;
  int drawableHeight_ = 1;
  int screenWidth_ = 1;
  int screenHeight_ = 1;
  DrawList list_;
  int drawCalls_ = 0;
};

}  // namespace shamble
