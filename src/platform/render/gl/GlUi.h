#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/UiTextLayout.h"
#include "platform/ui/UiDrawData.h"

namespace shamble {

class GlRenderer;

// Draws the UI pass's canvases over whatever is on screen (the cameras, after any
// post-processing): quads and label texts in screen pixels, back to front, with the scene
// renderer's sprite atlases and glyphs. Radial fills are cut in the fragment shader.
class GlUi {
 public:
  // Nothing, with `error` saying why, when the shaders do not build.
  static std::unique_ptr<GlUi> Create(GlRenderer& renderer, std::string& error);
  ~GlUi();
  GlUi(const GlUi&) = delete;
  GlUi& operator=(const GlUi&) = delete;

  void Draw(const std::vector<UiCanvasDraw>& canvases);
  int lastDrawCalls() const { return drawCalls_; }

 private:
  struct Vertex {
    float x, y;
    float u, v;
    float localX, localY;
    float radialAmount, radialStart, radialTurn;
    uint8_t r, g, b, a;
  };
  struct Run {
    GLuint texture;
    size_t firstQuad;
    size_t quadCount;
  };

  explicit GlUi(GlRenderer& renderer) : renderer_(renderer) {}
  bool Init(std::string& error);
  void AddQuad(const UiRect& rect, float u0, float v0, float u1, float v1, Color color, GLuint texture,
               const RadialCut& radial);
  void AddItem(const UiQuad& quad);
  void AddItem(const UiText& text);
  void Upload();

  GlRenderer& renderer_;
  GLuint program_ = 0;
  GLint screen_ = -1;
  GLuint vao_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  GLuint white_ = 0;  // plain rectangles sample it
  size_t indexQuads_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<Run> runs_;
  std::vector<UiGlyphQuad> glyphs_;
  int drawCalls_ = 0;
};

}  // namespace shamble
