#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Matrix4.h"
#include "platform/render/gl/GlShader.h"
#include "platform/render/gl/GlTarget.h"

namespace shamble {

class Light2D;

// The 2D lights: the light buffer of one view (the Global lights' sum as its base, each point
// and cone light added over it) multiplied over what is drawn in that view.
class GlLights {
 public:
  static std::unique_ptr<GlLights> Create(GlslDialect dialect, std::string& error);
  ~GlLights();

  // Multiplies the lights of `lights` (active, enabled) into the viewport (x, y, w, h) of the
  // framebuffer `target`, seen through `viewProjection`. Leaves `target` bound with that
  // viewport, and the alpha blend on.
  void Apply(const std::vector<const Light2D*>& lights, const Matrix4& viewProjection, GLuint target, GLint x,
             GLint y, GLsizei w, GLsizei h);
  // Multiplies the light buffer of the last Apply into the same viewport of another target
  // (one drawn apart from the view, premultiplied: its colours darken, its coverage stays).
  void Multiply(GLuint target, GLint x, GLint y, GLsizei w, GLsizei h);

 private:
  GlLights() = default;

  GlTarget buffer_;
  GLuint lightProgram_ = 0;
  GLuint compositeProgram_ = 0;
  GLuint vao_ = 0;  // no attributes: the shaders make their corners from the vertex index
  struct {
    GLint viewProjection, center, range, color, innerRadius, direction, cosInner, cosOuter;
  } light_{};
  GLint lightScale_ = -1;
};

}  // namespace shamble
