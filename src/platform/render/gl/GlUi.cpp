/*
 * Turns a frame's canvases into one stream of vertices and draws it with one call per run of
 * neighbouring quads that share a texture. Draw empties the lists and hands each item to its
 * AddItem overload; both overloads end in AddQuad, which appends four vertices and extends or
 * opens a run. The stream is then uploaded and the runs are drawn in the order they were
 * collected, which keeps the canvases' back-to-front order. No framebuffer is bound here, so the
 * caller must have the wanted one bound.
 */
#include "platform/render/gl/GlUi.h"

#include <algorithm>
#include <cstddef>
#include <variant>

#include "platform/render/SpriteCatalog.h"
#include "platform/render/gl/GlFont.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/GlShader.h"
#include "platform/render/gl/GlVertexArray.h"
#include "platform/render/gl/UiShaderSources.h"

namespace shamble {

namespace {

// The clamp comes first because casting a float outside the byte's range is undefined. Adding a
// half rounds to the nearest value: 0.5 gives 127.5 + 0.5 = 128.
uint8_t ToByte(float channel) {
  return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

constexpr float kPi = 3.14159265358979f;

// The direction a radial fill starts from, as an angle from +x: 0 down, 1 right, 2 up, 3 left.
float RadialStart(int origin) {
  switch (origin) {
    case 1:
      return 0.0f;
    case 2:
      return kPi * 0.5f;
    case 3:
      return kPi;
    default:
      return -kPi * 0.5f;
  }
}

}  // namespace

std::unique_ptr<GlUi> GlUi::Create(GlRenderer& renderer, std::string& error) {
  std::unique_ptr<GlUi> ui(new GlUi(renderer));
  // A failed Init destroys the half-built object on return; the destructor skips the names that
  // are still 0.
  if (!ui->Init(error)) return nullptr;
  return ui;
}

bool GlUi::Init(std::string& error) {
  const GlslDialect dialect = ContextDialect();
  program_ = BuildTexturedProgram(dialect, shaders::kUiVertex, shaders::kUiFragment, error);
  if (!program_) return false;
  screen_ = glGetUniformLocation(program_, "uScreen");

  // The order here fixes the shader locations 0 to 4: position, texture coordinates, colour, local
  // position, radial values. It has to agree with kUiVertex, and with Vertex when a field is
  // added. The colour bytes are normalized, so the shader reads 255 as 1.0.
  CreateStreamArrays(static_cast<GLsizei>(sizeof(Vertex)),
                     {{2, GL_FLOAT, GL_FALSE, offsetof(Vertex, x)},
                      {2, GL_FLOAT, GL_FALSE, offsetof(Vertex, u)},
                      {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, r)},
                      {2, GL_FLOAT, GL_FALSE, offsetof(Vertex, localX)},
                      {3, GL_FLOAT, GL_FALSE, offsetof(Vertex, radialAmount)}},
                     vao_, vertexBuffer_, indexBuffer_);
  glBindVertexArray(0);

  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return true;
}

GlUi::~GlUi() {
  if (white_) glDeleteTextures(1, &white_);
  DeleteStreamArrays(vao_, vertexBuffer_, indexBuffer_);
  if (program_) glDeleteProgram(program_);
}

void GlUi::AddQuad(const UiRect& rect, float u0, float v0, float u1, float v1, Color color, GLuint texture,
                   const RadialCut& radial) {
  // Written as !(x > 0) so that a NaN size is dropped along with zero and negative ones.
  if (!texture || !(rect.width > 0.0f) || !(rect.height > 0.0f)) return;
  // Only the last run can be extended. Textures A, B, A give three runs, since joining the two A
  // runs would draw the second A beneath B.
  if (runs_.empty() || runs_.back().texture != texture) runs_.push_back({texture, vertices_.size() / 4, 0});
  ++runs_.back().quadCount;
  const uint8_t r = ToByte(color.r), g = ToByte(color.g), b = ToByte(color.b), a = ToByte(color.a);
  const float amount = std::clamp(radial.amount, 0.0f, 1.0f);
  const float start = RadialStart(radial.origin);
  // Angles grow counter-clockwise with y pointing up, so a clockwise fill turns in the negative
  // direction.
  const float turn = radial.clockwise ? -1.0f : 1.0f;
  // Bottom-left, bottom-right, top-right, top-left; (u0, v0) is the bottom-left texel.
  const float xs[4] = {rect.x, rect.xMax(), rect.xMax(), rect.x};
  const float ys[4] = {rect.y, rect.y, rect.yMax(), rect.yMax()};
  const float us[4] = {u0, u1, u1, u0};
  const float vs[4] = {v0, v0, v1, v1};
  // Local corners run from -1 to 1 whatever the rectangle's size, so the centre is (0, 0) and
  // radial angles are measured in this square, not in pixels.
  const float lx[4] = {-1.0f, 1.0f, 1.0f, -1.0f};
  const float ly[4] = {-1.0f, -1.0f, 1.0f, 1.0f};
  for (int i = 0; i < 4; ++i)
    vertices_.push_back({xs[i], ys[i], us[i], vs[i], lx[i], ly[i], amount, start, turn, r, g, b, a});
}

void GlUi::AddItem(const UiQuad& quad) {
  if (quad.radial.amount <= 0.0f) return;
  if (quad.sprite.empty()) {
    AddQuad(quad.rect, 0.0f, 0.0f, 1.0f, 1.0f, quad.color, white_, quad.radial);
    return;
  }
  const SpriteFrame* frame = renderer_.sprites().Find(quad.sprite);
  if (!frame) return;  // the catalog said so, once
  // The frame's v runs from the image's top row; the quad's uv from the sprite's bottom.
  const float u0 = frame->u0 + (frame->u1 - frame->u0) * quad.uv.x;
  const float u1 = frame->u0 + (frame->u1 - frame->u0) * quad.uv.xMax();
  // Starting at frame->v1 flips the axis. With v0 = 0.25 and v1 = 0.75, uv.y = 0 gives 0.75, the
  // sprite's bottom row, and uv.yMax() = 1 gives 0.25, its top row.
  const float v0 = frame->v1 + (frame->v0 - frame->v1) * quad.uv.y;
  const float v1 = frame->v1 + (frame->v0 - frame->v1) * quad.uv.yMax();
  AddQuad(quad.rect, u0, v0, u1, v1, quad.color, renderer_.TextureOf(frame->texture), quad.radial);
}

void GlUi::AddItem(const UiText& text) {
  glyphs_.clear();
  LayoutUiText(text, renderer_.font(), glyphs_);
  for (const UiGlyphQuad& g : glyphs_) {
    // A glyph's v0 is its top row.
    AddQuad(g.rect, g.uv.u0, g.uv.v1, g.uv.u1, g.uv.v0, text.color, renderer_.TextureOf(g.texture),
            RadialCut{});
  }
}

void GlUi::Upload() {
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  // The index buffer binding belongs to the vertex array, so vao_ must be bound before Upload;
  // otherwise the indices would go to another array's buffer.
  GrowQuadIndices(vertices_.size() / 4, indexQuads_);
}

void GlUi::Draw(const std::vector<UiCanvasDraw>& canvases) {
  vertices_.clear();
  runs_.clear();
  drawCalls_ = 0;
  for (const UiCanvasDraw& canvas : canvases) {
    for (const UiDrawItem& item : canvas.items) std::visit([this](const auto& i) { AddItem(i); }, item);
  }
  // An empty frame leaves GL state untouched, and the count reset above then reports 0 calls.
  if (vertices_.empty()) return;

  glBindVertexArray(vao_);
  Upload();
  glViewport(0, 0, renderer_.drawableWidth(), renderer_.drawableHeight());
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_);
  glUniform2f(screen_, static_cast<float>(renderer_.screenWidth()),
              static_cast<float>(renderer_.screenHeight()));
  glActiveTexture(GL_TEXTURE0);
  for (const Run& run : runs_) {
    glBindTexture(GL_TEXTURE_2D, run.texture);
    // Each quad has six indices of four bytes, so a run that starts at quad 2 begins at byte 2 * 6
    // * 4 = 48.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quadCount * 6), GL_UNSIGNED_INT,
                   ByteOffset(run.firstQuad * 6 * sizeof(GLuint)));
    ++drawCalls_;
  }
  glBindVertexArray(0);
}

}  // namespace shamble
