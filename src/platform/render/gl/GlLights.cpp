/*
 * Accumulates the lights of one view in an offscreen buffer by additive blending, then multiplies
 * that buffer over a picture already drawn. Apply clears its part of the buffer to the sum of the
 * Global lights, adds one quad per ranged light and ends in Multiply. The buffer keeps its content
 * until the next Apply, so Multiply can be called again for a second target. Both set blend
 * functions but never enable GL_BLEND: the caller must have it on.
 */
#include "platform/render/gl/GlLights.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Light2D.h"
#include "platform/render/gl/EffectShaderSources.h"

namespace shamble {

// A failed build returns null, and the half-made object's destructor frees whatever was built, as
// it skips handles that are still zero.
std::unique_ptr<GlLights> GlLights::Create(GlslDialect dialect, std::string& error) {
  std::unique_ptr<GlLights> lights(new GlLights());
  lights->lightProgram_ = BuildProgram(dialect, shaders::kLightVertex, shaders::kLightFragment, error);
  if (!lights->lightProgram_) return nullptr;
  lights->compositeProgram_ =
      BuildProgram(dialect, shaders::kFullscreenVertex, shaders::kLightCompositeFragment, error);
  if (!lights->compositeProgram_) return nullptr;
  const GLuint p = lights->lightProgram_;
  // The list fills the struct by position, so its order must match the member order in the header.
  lights->light_ = {glGetUniformLocation(p, "uViewProjection"), glGetUniformLocation(p, "uCenter"),
                    glGetUniformLocation(p, "uRange"),          glGetUniformLocation(p, "uColor"),
                    glGetUniformLocation(p, "uInnerRadius"),    glGetUniformLocation(p, "uDirection"),
                    glGetUniformLocation(p, "uCosInner"),       glGetUniformLocation(p, "uCosOuter")};
  glUseProgram(lights->compositeProgram_);
  glUniform1i(glGetUniformLocation(lights->compositeProgram_, "uLight"), 0);
  lights->lightScale_ = glGetUniformLocation(lights->compositeProgram_, "uLightScale");
  glGenVertexArrays(1, &lights->vao_);
  return lights;
}

GlLights::~GlLights() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (lightProgram_) glDeleteProgram(lightProgram_);
  if (compositeProgram_) glDeleteProgram(compositeProgram_);
}

void GlLights::Apply(const std::vector<const Light2D*>& lights, const Matrix4& viewProjection, GLuint target,
                     GLint x, GLint y, GLsizei w, GLsizei h) {
  // The buffer only grows, so a minimap and the main view share it without re-creating it.
  buffer_.Resize(std::max(buffer_.width(), static_cast<int>(w)),
                 std::max(buffer_.height(), static_cast<int>(h)));
  // Without a Global light the base stays black, and whatever no other light reaches is multiplied
  // to black.
  Color ambient{0.0f, 0.0f, 0.0f, 1.0f};
  for (const Light2D* light : lights) {
    if (light->kind != LightKind::Global) continue;
    const Color c = light->Radiance();
    ambient = {ambient.r + c.r, ambient.g + c.g, ambient.b + c.b, 1.0f};
  }
  glBindFramebuffer(GL_FRAMEBUFFER, buffer_.framebuffer());
  glViewport(0, 0, w, h);
  // glClear ignores the viewport, so the scissor confines it to the part this view uses.
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, w, h);
  glClearColor(ambient.r, ambient.g, ambient.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);

  glBindVertexArray(vao_);
  glUseProgram(lightProgram_);
  glBlendFunc(GL_ONE, GL_ONE);
  glUniformMatrix4fv(light_.viewProjection, 1, GL_FALSE, viewProjection.m);
  for (const Light2D* light : lights) {
    // Written as a negation so that a NaN range is skipped along with zero and negative ones.
    if (light->kind == LightKind::Global || !(light->range > 0.0f)) continue;
    const Transform& t = light->transform();
    const Vector3 at = t.position();
    const Vector3 axis = t.rotation().Rotate({1.0f, 0.0f, 0.0f});
    const Vector2 direction = Vector2{axis.x, axis.y}.Normalized();
    const Color c = light->Radiance();
    const bool cone = light->kind == LightKind::Cone;
    glUniform2f(light_.center, at.x, at.y);
    glUniform1f(light_.range, light->range);
    glUniform3f(light_.color, c.r, c.g, c.b);
    glUniform1f(light_.innerRadius, std::min(light->innerRadius, light->range));
    glUniform2f(light_.direction, direction.x, direction.y);
    // The angles are full openings, hence the half: 90 degrees gives cos 45, about 0.707. The -2
    // for other kinds lies below any cosine.
    glUniform1f(light_.cosInner, cone ? std::cos(0.5f * light->innerAngle * kDegToRad) : -2.0f);
    glUniform1f(light_.cosOuter, cone ? std::cos(0.5f * light->outerAngle * kDegToRad) : -2.0f);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  }
  Multiply(target, x, y, w, h);
}

void GlLights::Multiply(GLuint target, GLint x, GLint y, GLsizei w, GLsizei h) {
  glBindVertexArray(vao_);
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(x, y, w, h);
  glUseProgram(compositeProgram_);
  // The view may fill just a corner of the buffer: 480x270 in a 1920x1080 buffer gives 0.25 on
  // both axes.
  glUniform2f(lightScale_, static_cast<float>(w) / static_cast<float>(buffer_.width()),
              static_cast<float>(h) / static_cast<float>(buffer_.height()));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, buffer_.texture());
  // Source times destination plus nothing: the light value scales the colour already there.
  glBlendFunc(GL_DST_COLOR, GL_ZERO);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace shamble
