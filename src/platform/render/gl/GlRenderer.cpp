/*
 * Draws a world's cameras from vertex lists gathered once per frame. Render has CollectFrame fill
 * the lit, unlit and text lists and upload them into one buffer; every camera then draws ranges of
 * that buffer through DrawCamera. The main view goes straight to the screen or through an
 * offscreen scene and the post effects, and the other cameras are drawn over it afterwards. GL
 * state is shared by all steps: blending stays on, and helpers that change the program, vertex
 * array or texture unit are followed by code that sets them again. All of it needs a current GL
 * context.
 */
#include "platform/render/gl/GlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/GlyphSource.h"
#include "platform/render/Light2D.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/SceneDraw.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/gl/GlFont.h"
#include "platform/render/gl/GlLights.h"
#include "platform/render/gl/GlPost.h"
#include "platform/render/gl/GlShader.h"
#include "platform/render/gl/GlVertexArray.h"
#include "platform/render/gl/ShaderSources.h"

namespace shamble {

namespace {

// Returns 0 when the image cannot be loaded or converted. DrawBatches skips batches with texture
// 0, so a missing atlas costs its sprites and not the start.
GLuint LoadTexture(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    Log::Error("Sprite atlas " + path + ": " + IMG_GetError());
    return 0;
  }
  // An RGBA PNG arrives in the byte order GL wants: converting it would only hold a second
  // copy of the whole atlas at the peak of the start.
  SDL_Surface* rgba = loaded;
  if (loaded->format->format != SDL_PIXELFORMAT_ABGR8888) {
    rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
  }
  if (!rgba) return 0;
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // SDL may pad its rows, so GL is told the true row length in pixels: pitch in bytes over 4 bytes
  // each. It is reset to 0 after the upload, because the setting would also bend later uploads.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  SDL_FreeSurface(rgba);
  return texture;
}

// Whether any quad of the list reaches into the view (clip space -1..1 on x and y): a text
// layer is worth its full-size passes only then.
bool AnyQuadInView(const DrawList& list, const Matrix4& viewProjection) {
  const std::vector<DrawVertex>& vertices = list.vertices();
  // Four vertices in a row make one quad.
  for (size_t q = 0; q + 4 <= vertices.size(); q += 4) {
    // The starting values lie outside the -1..1 view on the far side, so they cannot make a quad
    // look visible: one with all its corners at x = 3 ends with minX 2 and is rejected.
    float minX = 2.0f, maxX = -2.0f, minY = 2.0f, maxY = -2.0f;
    bool behind = false;
    for (size_t k = q; k < q + 4; ++k) {
      float clip[4];
      viewProjection.TransformHomogeneous({vertices[k].x, vertices[k].y, vertices[k].z}, clip);
      // A corner with w at or below zero, or NaN, cannot be projected by dividing. Such a quad
      // counts as visible, so the answer errs towards drawing.
      if (!(clip[3] > 0.0f)) {
        behind = true;
        break;
      }
      minX = std::min(minX, clip[0] / clip[3]);
      maxX = std::max(maxX, clip[0] / clip[3]);
      minY = std::min(minY, clip[1] / clip[3]);
      maxY = std::max(maxY, clip[1] / clip[3]);
    }
    // Tests the box around the corners, not the quad itself. A slanted quad near a view corner may
    // pass while out of sight, which costs a layer but loses no text.
    if (behind || (maxX >= -1.0f && minX <= 1.0f && maxY >= -1.0f && minY <= 1.0f)) return true;
  }
  return false;
}

}  // namespace

GlRenderer::GlRenderer(const SpriteCatalog& sprites) : sprites_(sprites) {}

// On failure `error` comes from the step that failed, and the partly built renderer is destroyed
// on the way out.
std::unique_ptr<GlRenderer> GlRenderer::Create(const SpriteCatalog& sprites, const std::string& fontFolder,
                                               std::string& error) {
  std::unique_ptr<GlRenderer> renderer(new GlRenderer(sprites));
  if (!renderer->Init(fontFolder, error)) return nullptr;
  return renderer;
}

bool GlRenderer::Init(const std::string& fontFolder, std::string& error) {
  const GlslDialect dialect = ContextDialect();
  program_ = BuildTexturedProgram(dialect, shaders::kSpriteVertex, shaders::kSpriteFragment, error);
  if (!program_) return false;
  viewProjection_ = glGetUniformLocation(program_, "uViewProjection");

  // Position as three floats, texture coordinates as two, and the colour as four bytes normalised
  // so that 255 reads as 1.0. A change of a DrawVertex member's type must be repeated here.
  CreateStreamArrays(static_cast<GLsizei>(sizeof(DrawVertex)),
                     {{3, GL_FLOAT, GL_FALSE, offsetof(DrawVertex, x)},
                      {2, GL_FLOAT, GL_FALSE, offsetof(DrawVertex, u)},
                      {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(DrawVertex, r)}},
                     vao_, vertexBuffer_, indexBuffer_);

  lights_ = GlLights::Create(dialect, error);
  if (!lights_) return false;
  post_ = GlPost::Create(dialect, error);
  if (!post_) return false;
  scene_ = std::make_unique<GlTarget>();

  IMG_Init(IMG_INIT_PNG);
  // A texture number is the atlas's position in this list. A failed load still adds its 0, so the
  // atlases after it keep their numbers.
  for (const SpriteAtlas& atlas : sprites_.atlases()) atlasTextures_.push_back(LoadTexture(atlas.imagePath));
  font_ = std::make_unique<GlFont>(fontFolder);
  // The standing state for the whole renderer. DrawBatches and GlLights change the blend function
  // but count on blending being enabled.
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  return true;
}

// The destructor makes GL calls, so the GL context must still be current.
GlRenderer::~GlRenderer() {
  font_.reset();
  lights_.reset();
  post_.reset();
  scene_.reset();
  if (!atlasTextures_.empty())
    glDeleteTextures(static_cast<GLsizei>(atlasTextures_.size()), atlasTextures_.data());
  DeleteStreamArrays(vao_, vertexBuffer_, indexBuffer_);
  if (program_) glDeleteProgram(program_);
  IMG_Quit();
}

// At least one pixel, as a minimised window may report zero and the render targets are sized from
// this.
void GlRenderer::SetDrawableSize(int width, int height) {
  drawableWidth_ = std::max(width, 1);
  drawableHeight_ = std::max(height, 1);
}

// DrawCamera divides by the screen size, so it must not be zero.
void GlRenderer::SetScreenSize(int width, int height) {
  screenWidth_ = std::max(width, 1);
  screenHeight_ = std::max(height, 1);
}

void GlRenderer::SetRenderScale(float scale) { renderScale_ = std::clamp(scale, 0.05f, 1.0f); }

// Rounds to the nearest pixel: 1366 at a scale of 0.33 is 450.78 and gives 451. At scale 1 the
// result equals the drawable width, which DrawMainView tests for.
int GlRenderer::renderWidth() const {
  return std::max(static_cast<int>(std::lround(static_cast<float>(drawableWidth_) * renderScale_)), 1);
}

int GlRenderer::renderHeight() const {
  return std::max(static_cast<int>(std::lround(static_cast<float>(drawableHeight_) * renderScale_)), 1);
}

// Numbers from kFirstGlyphTexture up are font pages, those below are atlas positions. Anything
// outside the atlas list gives 0, which DrawBatches skips.
GLuint GlRenderer::TextureOf(int texture) const {
  if (texture >= kFirstGlyphTexture) return font_->Texture(texture);
  return texture >= 0 && texture < static_cast<int>(atlasTextures_.size())
             ? atlasTextures_[static_cast<size_t>(texture)]
             : 0;
}

// Packs the four lists into one vertex buffer. DrawCamera works out where each list begins from
// the same order, so the two must change together.
void GlRenderer::Upload() {
  const DrawList* lists[] = {&list_, &unlitList_, &textList_, &unlitTextList_};
  GLsizeiptr total = 0;
  size_t quads = 0;
  for (const DrawList* list : lists) {
    total += static_cast<GLsizeiptr>(list->vertices().size() * sizeof(DrawVertex));
    quads += list->quadCount();
  }
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // A fresh store each frame lets the driver keep drawing from the last one meanwhile. The lists
  // follow each other in the order above.
  glBufferData(GL_ARRAY_BUFFER, total, nullptr, GL_STREAM_DRAW);
  GLsizeiptr offset = 0;
  for (const DrawList* list : lists) {
    const auto bytes = static_cast<GLsizeiptr>(list->vertices().size() * sizeof(DrawVertex));
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, offset, bytes, list->vertices().data());
    offset += bytes;
  }
  // One index pattern serves all lists, so it must reach the total count of quads and not just the
  // longest list.
  GrowQuadIndices(quads, indexQuads_);
}

// `firstQuad` is where the list begins in the shared buffer, as the batches count from the start
// of their own list. The program, vertex array and texture unit 0 must be set beforehand.
void GlRenderer::DrawBatches(const DrawList& list, uint32_t firstQuad, bool premultiplied) {
  for (const DrawBatch& batch : list.batches()) {
    const GLuint texture = TextureOf(batch.texture);
    if (!texture) continue;
    const GLenum destination = batch.blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    if (premultiplied) {
      // Alpha is blended apart from colour so that the layer gathers true coverage: 0.5 over 0.5
      // gives 0.5 + 0.5 * 0.5 = 0.75, where the plain function would give 0.5.
      glBlendFuncSeparate(GL_SRC_ALPHA, destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
      glBlendFunc(GL_SRC_ALPHA, destination);
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    // Each quad takes six 4-byte indices, so quad 10 starts at byte 240.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_INT,
                   ByteOffset(static_cast<size_t>(firstQuad + batch.firstQuad) * 6 * sizeof(GLuint)));
    ++drawCalls_;
  }
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// Draws one camera into `target`. Lit content comes first, then the lights are multiplied over it,
// then unlit content, which therefore keeps its full brightness. With `textLayer` the texts go
// into that target instead and are left for the post effects to merge.
void GlRenderer::DrawCamera(const Camera& camera, GLuint target, int width, int height,
                            const std::vector<const Light2D*>& lights, const GlTarget* textLayer) {
  const Vector2 screen{static_cast<float>(screenWidth_), static_cast<float>(screenHeight_)};
  const PixelRect rect = camera.PixelViewport(screen);
  // The camera's rectangle is in screen units and is scaled to the target: with a screen 1280 wide
  // and a target 960 wide, x = 640 lands on pixel 480.
  const float toPixelsX = static_cast<float>(width) / screen.x;
  const float toPixelsY = static_cast<float>(height) / screen.y;
  const auto x = static_cast<GLint>(rect.x * toPixelsX);
  const auto y = static_cast<GLint>(rect.y * toPixelsY);
  const auto w = static_cast<GLsizei>(rect.width * toPixelsX);
  const auto h = static_cast<GLsizei>(rect.height * toPixelsY);
  if (w <= 0 || h <= 0) return;
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(x, y, w, h);
  if (camera.clear) {
    // The clear would otherwise wipe the whole target, including what other cameras drew around
    // this viewport.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    const Color c = camera.backgroundColor;
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  }
  const Matrix4 viewProjection = camera.ViewProjection(screen);
  glUseProgram(program_);
  glBindVertexArray(vao_);
  glActiveTexture(GL_TEXTURE0);
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, viewProjection.m);
  // With 100 lit, 20 unlit and 30 lit text quads, the lists start at quads 0, 100, 120 and 150.
  const auto unlitFirst = static_cast<uint32_t>(list_.quadCount());
  const auto textFirst = unlitFirst + static_cast<uint32_t>(unlitList_.quadCount());
  const auto unlitTextFirst = textFirst + static_cast<uint32_t>(textList_.quadCount());
  DrawBatches(list_, 0);
  // Separate texts without a layer are drawn before the lights, so they are lit like the rest.
  if (textsApart_ && !textLayer) DrawBatches(textList_, textFirst);
  if (!lights.empty()) {
    lights_->Apply(lights, viewProjection, target, x, y, w, h);
    // Apply leaves its own program and vertex array bound, and the batches below need the sprite
    // ones. It has already restored the target, viewport and alpha blend.
    glUseProgram(program_);
    glBindVertexArray(vao_);
    glActiveTexture(GL_TEXTURE0);
  }
  DrawBatches(unlitList_, unlitFirst);
  if (!textsApart_) return;
  if (!textLayer) {
    DrawBatches(unlitTextList_, unlitTextFirst);
    return;
  }
  // The texts in a layer of their own, lit by the same light buffer.
  glBindFramebuffer(GL_FRAMEBUFFER, textLayer->framebuffer());
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);  // all of it: the whole layer goes over the picture
  glClear(GL_COLOR_BUFFER_BIT);
  glViewport(x, y, w, h);
  DrawBatches(textList_, textFirst, true);
  // Runs between the two text lists so that the unlit texts escape the darkening. It reuses the
  // buffer of the Apply above, which is why it needs the same lights and viewport size.
  if (!lights.empty() && textList_.quadCount() > 0) {
    lights_->Multiply(textLayer->framebuffer(), x, y, w, h);
    glUseProgram(program_);
    glBindVertexArray(vao_);
    glActiveTexture(GL_TEXTURE0);
  }
  DrawBatches(unlitTextList_, unlitTextFirst, true);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// Sorts the frame's drawables into lit and unlit lists. While motion blur is on, texts get lists
// of their own so that they can stay out of the blur's history.
void GlRenderer::CollectFrame(const World& world, const PostProcessVolume* volume) {
  textsApart_ = volume && volume->profile.IsOn(EffectKind::MotionBlur);
  GlyphSource* inLists = textsApart_ ? nullptr : font_.get();
  for (DrawList* list : {&list_, &unlitList_, &textList_, &unlitTextList_}) list->Clear();
  CollectDrawables(world, sprites_, inLists, list_, LightPass::Lit);
  CollectDrawables(world, sprites_, inLists, unlitList_, LightPass::Unlit);
  if (textsApart_) {
    CollectTexts(world, *font_, textList_, LightPass::Lit);
    CollectTexts(world, *font_, unlitTextList_, LightPass::Unlit);
    // A frame without text quads drops back to the ordinary path, sparing the extra layer.
    textsApart_ = textList_.quadCount() + unlitTextList_.quadCount() > 0;
  }
  // Every list is finished before Upload reads its vertices and quad count.
  for (DrawList* list : {&list_, &unlitList_, &textList_, &unlitTextList_}) list->Finish();
  Upload();
}

// Takes one of three ways: straight to the screen when nothing has to change the picture, through
// scene_ and the post effects otherwise, or a black screen without a camera.
void GlRenderer::DrawMainView(const Camera* main, const PostProcessProfile* profile,
                              const std::vector<const Light2D*>& lights) {
  if (main && renderWidth() == drawableWidth_ && renderHeight() == drawableHeight_ &&
      !GlPost::AnyOn(profile)) {
    // Nothing between the picture and the screen: the view draws there itself, which spares a
    // full-size target and the pass that would copy it over.
    post_->Skip();
    // The whole screen is cleared first, since the camera's viewport may cover just a part of it
    // and the camera may not clear at all.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawableWidth_, drawableHeight_);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawCamera(*main, 0, drawableWidth_, drawableHeight_, lights);
  } else if (main) {
    scene_->Resize(renderWidth(), renderHeight());
    scene_->Bind();
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // Texts out of the view draw with the rest (clipped away): no layer for them.
    const Matrix4 view =
        main->ViewProjection({static_cast<float>(screenWidth_), static_cast<float>(screenHeight_)});
    // textsApart_ implies that motion blur is on, and that is the stage which merges the layer.
    // DrawCamera and Draw must get the same choice, or the texts would be missing or the layer
    // stale.
    const bool layer = textsApart_ && (AnyQuadInView(textList_, view) || AnyQuadInView(unlitTextList_, view));
    if (layer) texts_.Resize(scene_->width(), scene_->height());
    DrawCamera(*main, scene_->framebuffer(), scene_->width(), scene_->height(), lights,
               layer ? &texts_ : nullptr);
    // The scene may be smaller than the drawable; the last pass stretches it over the full size.
    post_->Draw(*scene_, profile, 0, 0, drawableWidth_, drawableHeight_, frames_, layer ? &texts_ : nullptr);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawableWidth_, drawableHeight_);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }
}

void GlRenderer::Render(const World& world) {
  const Camera* main = Camera::Main(world);
  // The effects apply to the main view, so without a main camera no volume is looked up.
  const PostProcessVolume* volume = main ? PostProcessVolume::Current(world) : nullptr;
  CollectFrame(world, volume);

  std::vector<const Light2D*> lights;
  for (const Light2D* light : world.FindAll<Light2D>()) {
    if (light->IsActiveAndEnabled()) lights.push_back(light);
  }
  std::vector<Camera*> cameras = world.FindAll<Camera>();
  // Lower depth draws first and higher lands on top. The stable sort keeps cameras of equal depth
  // in the order the world gave them, so they do not swap between frames.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  ++frames_;
  drawCalls_ = 0;

  // Other drawing since the last frame may have changed these. A leftover scissor would cut the
  // clears short.
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  DrawMainView(main, volume ? &volume->profile : nullptr, lights);
  // The lights belong to the player's view: a minimap shows the level as it is, dark or not.
  for (const Camera* camera : cameras) {
    // These draw after the post effects, directly at the drawable size, so render scale, blur and
    // bloom do not touch them. Having no layer, they draw separate texts in place.
    if (camera != main) DrawCamera(*camera, 0, drawableWidth_, drawableHeight_, {});
  }
  // What draws next (the UI canvases) finds the screen as it expects it.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, drawableWidth_, drawableHeight_);
  glBindVertexArray(vao_);
  glUseProgram(program_);
}

}  // namespace shamble
