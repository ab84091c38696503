#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/GlTarget.h"

namespace shamble {

class GlFont;
class GlLights;
class GlPost;
class Camera;
class Light2D;
class PostProcessVolume;
struct PostProcessProfile;
class SpriteCatalog;

// Draws the world through its cameras with OpenGL 3.3 core, in the subset OpenGL ES 3.0 shares:
// every sprite, text and particle of the frame goes into one vertex buffer, sorted once, then
// each camera (inside its viewport) draws it batch by batch, one call per texture run. The main
// camera draws into an offscreen picture at the render scale, which the screen effects of the
// world's post-processing volume carry to the screen; the other cameras (a minimap) draw over
// that, in increasing depth. In the main view the lit drawables come first, then the lights are
// multiplied over them, then the unlit ones go on top; the other views are not lit. With motion
// blur on, the world's texts are drawn apart (lit the same way) and laid over the blurred
// picture, so a moving text stays readable; they then draw over the sprites of their pass.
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
  // The main camera's picture is drawn at this fraction of the drawable's size (half resolution:
  // 0.5) and stretched over it.
  void SetRenderScale(float scale);
  int renderWidth() const;
  int renderHeight() const;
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
  // The frame's sprites, particles and texts into the draw lists, uploaded; texts apart from
  // them when motion blur would smear them.
  void CollectFrame(const World& world, const PostProcessVolume* volume);
  // The main camera's view: straight to the screen, or through the scene target and the
  // post-processing; the screen cleared when there is no main camera.
  void DrawMainView(const Camera* main, const PostProcessProfile* profile,
                    const std::vector<const Light2D*>& lights);
  // The camera's view into the framebuffer `target` of `width` x `height` pixels.
  // `textLayer`: the main view's texts go there instead (cleared first), when they are drawn apart.
  void DrawCamera(const Camera& camera, GLuint target, int width, int height,
                  const std::vector<const Light2D*>& lights, const GlTarget* textLayer = nullptr);
  // `premultiplied`: into a layer cleared to transparent that is laid over a picture later.
  void DrawBatches(const DrawList& list, uint32_t firstQuad, bool premultiplied = false);

  const SpriteCatalog& sprites_;
  std::unique_ptr<GlFont> font_;
  std::unique_ptr<GlLights> lights_;
  std::unique_ptr<GlPost> post_;
  std::unique_ptr<GlTarget> scene_;  // the main camera's picture
  GlTarget texts_;                   // the main view's texts, when drawn apart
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
  float renderScale_ = 1.0f;
  int64_t frames_ = 0;
  DrawList list_;       // lit
  DrawList unlitList_;  // drawn after the lights
  // The world's texts, when drawn apart from the lists above (lit, unlit).
  DrawList textList_;
  DrawList unlitTextList_;
  bool textsApart_ = false;
  int drawCalls_ = 0;
};

}  // namespace shamble
