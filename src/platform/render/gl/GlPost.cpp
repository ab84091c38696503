/*
 * Runs the chain of fullscreen passes from the camera's picture to the default framebuffer. Draw
 * picks the stages: MotionBlur blends the scene with a kept picture and may lay the overlay on it,
 * Bloom builds a glow from that result, and the final program samples both. The passes draw one
 * triangle without vertex attributes, so Draw binds the shared vertex array and turns blending off
 * before them. History carries over between frames and is dropped whenever the blur is not run, so
 * a stale picture never comes back.
 */
#include "platform/render/gl/GlPost.h"

#include <algorithm>
#include <cmath>

#include "platform/render/PostProcessVolume.h"
#include "platform/render/gl/EffectShaderSources.h"

namespace shamble {

namespace {

// A 1280x720 picture gives levels of 640x360, 320x180, 160x90, 80x45 and 40x22.
constexpr int kBloomLevels = 5;

GLint Uniform(GLuint program, const char* name) { return glGetUniformLocation(program, name); }

// Leaves `unit` as the active texture unit, which is why Draw goes back to unit 0 at its end.
void BindTexture(int unit, GLuint texture) {
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  glBindTexture(GL_TEXTURE_2D, texture);
}

}  // namespace

std::unique_ptr<GlPost> GlPost::Create(GlslDialect dialect, std::string& error) {
  std::unique_ptr<GlPost> post(new GlPost());
  const char* vertex = shaders::kFullscreenVertex;
  post->motionBlurProgram_ = BuildProgram(dialect, vertex, shaders::kMotionBlurFragment, error);
  if (!post->motionBlurProgram_) return nullptr;
  post->bloomDownProgram_ = BuildProgram(dialect, vertex, shaders::kBloomDownFragment, error);
  if (!post->bloomDownProgram_) return nullptr;
  post->bloomUpProgram_ = BuildProgram(dialect, vertex, shaders::kBloomUpFragment, error);
  if (!post->bloomUpProgram_) return nullptr;
  post->postProgram_ = BuildProgram(dialect, vertex, shaders::kPostFragment, error);
  if (!post->postProgram_) return nullptr;
  glUseProgram(post->motionBlurProgram_);
  // Sampler units are program state and need setting just once. The numbers must match the units
  // MotionBlur and Draw bind to.
  glUniform1i(Uniform(post->motionBlurProgram_, "uCurrent"), 0);
  glUniform1i(Uniform(post->motionBlurProgram_, "uHistory"), 1);
  glUniform1i(Uniform(post->motionBlurProgram_, "uOverlay"), 2);
  glUseProgram(post->postProgram_);
  glUniform1i(Uniform(post->postProgram_, "uScene"), 0);
  glUniform1i(Uniform(post->postProgram_, "uBloom"), 1);
  glGenVertexArrays(1, &post->vao_);
  return post;
}

GlPost::~GlPost() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  for (GLuint framebuffer : bothFramebuffers_) {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
  }
  for (GLuint program : {motionBlurProgram_, bloomDownProgram_, bloomUpProgram_, postProgram_}) {
    if (program) glDeleteProgram(program);
  }
}

// Two history targets swap roles each call, because a pass must not sample the texture it writes.
// The intensity is scaled by 0.9, so 0.5 keeps 0.45 and even the maximum lets the new frame in.
// After a resize or a reset nothing is kept.
const GlTarget& GlPost::MotionBlur(const GlTarget& scene, float intensity, const GlTarget* overlay) {
  GlTarget& last = history_[historyIndex_];
  GlTarget& next = history_[1 - historyIndex_];
  const bool resized = last.Resize(scene.width(), scene.height());
  const bool nextResized = next.Resize(scene.width(), scene.height());
  if (resized || nextResized) bothValid_[0] = bothValid_[1] = false;
  // A history from another size, or from before the blur was switched on, would smear an old
  // picture over the new one: start from this frame.
  const float keep = historyValid_ && !resized ? std::clamp(intensity, 0.0f, 1.0f) * 0.9f : 0.0f;
  if (overlay) {
    // picture_ is attached to both framebuffers, so new textures for it make both attachments
    // stale.
    if (picture_.Resize(scene.width(), scene.height())) bothValid_[0] = bothValid_[1] = false;
    // The slot is the index of `next`: with historyIndex_ at 0 the pass reads history_[0] and
    // writes history_[1] through framebuffer 1.
    const int slot = 1 - historyIndex_;
    GLuint& framebuffer = bothFramebuffers_[slot];
    if (!framebuffer) glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (!bothValid_[slot]) {
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, next.texture(), 0);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_TEXTURE_2D, picture_.texture(), 0);
      const GLenum both[2] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
      // The list of draw buffers belongs to the framebuffer, like the attachments, so it survives
      // until the slot is marked invalid.
      glDrawBuffers(2, both);
      bothValid_[slot] = true;
    }
    glViewport(0, 0, scene.width(), scene.height());
    BindTexture(2, overlay->texture());
  } else {
    next.Bind();
  }
  glUseProgram(motionBlurProgram_);
  glUniform1f(Uniform(motionBlurProgram_, "uKeep"), keep);
  glUniform1i(Uniform(motionBlurProgram_, "uOverlayOn"), overlay != nullptr);
  BindTexture(0, scene.texture());
  BindTexture(1, last.texture());
  Fullscreen();
  // The picture just made becomes the history of the next call. `next` is a reference to its array
  // element, so it still names the right target below.
  historyIndex_ = 1 - historyIndex_;
  historyValid_ = true;
  return overlay ? picture_ : next;
}

// Shrinks the source level by level, then adds each level onto the next larger one. The finished
// glow ends in bloomLevels_.front(), where Draw picks it up.
void GlPost::Bloom(const GlTarget& source, float threshold, float scatter) {
  if (bloomLevels_.empty()) {
    for (int i = 0; i < kBloomLevels; ++i) bloomLevels_.push_back(std::make_unique<GlTarget>());
  }
  int w = source.width(), h = source.height();
  for (auto& level : bloomLevels_) {
    // The floor of 1 keeps a thin picture from reaching size zero: 3 goes to 1 and stays there.
    w = std::max(w / 2, 1);
    h = std::max(h / 2, 1);
    level->Resize(w, h);
  }
  glUseProgram(bloomDownProgram_);
  const GlTarget* from = &source;
  for (size_t i = 0; i < bloomLevels_.size(); ++i) {
    bloomLevels_[i]->Bind();
    glUniform2f(Uniform(bloomDownProgram_, "uTexel"), 1.0f / static_cast<float>(from->width()),
                1.0f / static_cast<float>(from->height()));
    // The threshold counts on the first step alone. Later levels, already filtered, get -1, which
    // lies below the 0 to 1 range Draw clamps to.
    glUniform1f(Uniform(bloomDownProgram_, "uThreshold"), i == 0 ? threshold : -1.0f);
    BindTexture(0, from->texture());
    Fullscreen();
    from = bloomLevels_[i].get();
  }
  glUseProgram(bloomUpProgram_);
  glUniform1f(Uniform(bloomUpProgram_, "uWeight"), std::clamp(scatter, 0.0f, 1.0f));
  glEnable(GL_BLEND);
  // Each larger level still holds its own shrunken picture, and the smaller one is added to it, so
  // blending must be on here.
  glBlendFunc(GL_ONE, GL_ONE);
  // Runs from the smallest level down to 1 and writes i - 1. Stopping above 0 also keeps the
  // unsigned index from wrapping.
  for (size_t i = bloomLevels_.size() - 1; i > 0; --i) {
    const GlTarget& smaller = *bloomLevels_[i];
    bloomLevels_[i - 1]->Bind();
    glUniform2f(Uniform(bloomUpProgram_, "uTexel"), 1.0f / static_cast<float>(smaller.width()),
                1.0f / static_cast<float>(smaller.height()));
    BindTexture(0, smaller.texture());
    Fullscreen();
  }
  // The final pass in Draw has to overwrite the screen, not add to it.
  glDisable(GL_BLEND);
}

bool GlPost::AnyOn(const PostProcessProfile* profile) {
  if (!profile) return false;
  return std::any_of(std::begin(kAllEffects), std::end(kAllEffects),
                     [profile](EffectKind kind) { return profile->IsOn(kind); });
}

namespace {

// The lens distortion and the chromatic aberration bend where the composite samples the picture.
void SetLensUniforms(GLuint u, const PostProcessProfile& p) {
  const bool lensOn = p.IsOn(EffectKind::LensDistortion);
  // The switch is sent even when off, since a uniform keeps its value from earlier frames. The
  // settings are read after IsOn has confirmed the effect.
  glUniform1i(Uniform(u, "uLensOn"), lensOn);
  if (lensOn) {
    glUniform1f(Uniform(u, "uLensAmount"), std::clamp(p.lensDistortion->intensity, -1.0f, 1.0f));
    glUniform2f(Uniform(u, "uLensCenter"), p.lensDistortion->center.x, p.lensDistortion->center.y);
    glUniform1f(Uniform(u, "uLensScale"), std::max(p.lensDistortion->scale, 0.01f));
  }
  const bool chromaOn = p.IsOn(EffectKind::ChromaticAberration);
  glUniform1i(Uniform(u, "uChromaOn"), chromaOn);
  if (chromaOn)
    glUniform1f(Uniform(u, "uChromaAmount"), std::clamp(p.chromaticAberration->intensity, 0.0f, 1.0f));
}

// The bloom's glow and the colour adjustments change the colour the composite writes.
void SetColorUniforms(GLuint u, const PostProcessProfile& p, bool bloomOn) {
  glUniform1i(Uniform(u, "uBloomOn"), bloomOn);
  if (bloomOn) {
    const Color t = p.bloom->tint;
    const float k = std::max(p.bloom->intensity, 0.0f);
    glUniform3f(Uniform(u, "uBloomColor"), t.r * k, t.g * k, t.b * k);
  }
  const bool colorOn = p.IsOn(EffectKind::ColorAdjustments);
  glUniform1i(Uniform(u, "uColorOn"), colorOn);
  if (colorOn) {
    const ColorAdjustments& c = *p.colorAdjustments;
    // Exposure counts in stops: 0 leaves a factor of 1, 1 doubles and -1 halves.
    glUniform1f(Uniform(u, "uExposure"), std::exp2(c.postExposure));
    // Maps -100..100 to a factor of 0..2, so 25 becomes 1.25. Saturation below works alike.
    glUniform1f(Uniform(u, "uContrast"), 1.0f + std::clamp(c.contrast, -100.0f, 100.0f) / 100.0f);
    glUniform3f(Uniform(u, "uColorFilter"), c.colorFilter.r, c.colorFilter.g, c.colorFilter.b);
    glUniform1f(Uniform(u, "uHueShift"), std::clamp(c.hueShift, -180.0f, 180.0f) * kDegToRad);
    glUniform1f(Uniform(u, "uSaturation"), 1.0f + std::clamp(c.saturation, -100.0f, 100.0f) / 100.0f);
  }
}

// The vignette and the film grain lie over the finished colour; the grain moves with `frame`.
void SetOverlayUniforms(GLuint u, const PostProcessProfile& p, int64_t frame) {
  const bool vignetteOn = p.IsOn(EffectKind::Vignette);
  glUniform1i(Uniform(u, "uVignetteOn"), vignetteOn);
  if (vignetteOn) {
    const Vignette& v = *p.vignette;
    glUniform3f(Uniform(u, "uVignetteColor"), v.color.r, v.color.g, v.color.b);
    glUniform2f(Uniform(u, "uVignetteCenter"), v.center.x, v.center.y);
    // A stronger vignette starts nearer the centre: intensity 0.3 gives 0.7.
    glUniform1f(Uniform(u, "uVignetteStart"), 1.0f - std::clamp(v.intensity, 0.0f, 1.0f));
    glUniform1f(Uniform(u, "uVignetteSoftness"), std::clamp(v.smoothness, 0.01f, 1.0f));
  }
  const bool grainOn = p.IsOn(EffectKind::FilmGrain);
  glUniform1i(Uniform(u, "uGrainOn"), grainOn);
  if (grainOn) {
    glUniform1f(Uniform(u, "uGrainAmount"), std::clamp(p.filmGrain->intensity, 0.0f, 1.0f));
    glUniform1f(Uniform(u, "uGrainResponse"), std::clamp(p.filmGrain->response, 0.0f, 1.0f));
    // Wrapping keeps the seed small enough for an exact float however long the game runs; frame
    // 4097 gives 1.
    glUniform1f(Uniform(u, "uGrainSeed"), static_cast<float>(frame % 4096));
  }
}

}  // namespace

void GlPost::Draw(const GlTarget& scene, const PostProcessProfile* profile, GLint x, GLint y, GLsizei w,
                  GLsizei h, int64_t frame, const GlTarget* overlay) {
  // An empty profile stands in for null, so the code below needs no null checks.
  static const PostProcessProfile kNone;
  const PostProcessProfile& p = profile ? *profile : kNone;
  glBindVertexArray(vao_);
  glDisable(GL_BLEND);

  const GlTarget* picture = &scene;
  if (p.IsOn(EffectKind::MotionBlur)) {
    // The overlay is merged in here, so bloom and the final pass work on a picture that already
    // holds it.
    picture = &MotionBlur(scene, p.motionBlur->intensity, overlay);
  } else {
    historyValid_ = false;
  }
  const bool bloomOn = p.IsOn(EffectKind::Bloom);
  if (bloomOn) Bloom(*picture, std::clamp(p.bloom->threshold, 0.0f, 1.0f), p.bloom->scatter);

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(x, y, w, h);
  const GLuint u = postProgram_;
  glUseProgram(u);
  glUniform1f(Uniform(u, "uAspect"), static_cast<float>(scene.width()) / static_cast<float>(scene.height()));
  SetLensUniforms(u, p);
  SetColorUniforms(u, p, bloomOn);
  SetOverlayUniforms(u, p, frame);
  BindTexture(0, picture->texture());
  // Unit 1 gets a valid texture even without bloom; uBloomOn tells the shader whether it counts.
  BindTexture(1, bloomOn ? bloomLevels_.front()->texture() : picture->texture());
  Fullscreen();
  glActiveTexture(GL_TEXTURE0);
  // Blending goes back on because the drawing that follows, such as further cameras, relies on it.
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace shamble
