// Draws N sprites in a 1280x720 window and reports milliseconds per frame: the whole frame
// (gathering, sorting, batching, upload, draw, finish) and the gathering and sorting alone; then
// the same at 10,000 sprites with all seven screen effects, and with them at half resolution.
// Beside each plain run, a floor: bare GL drawing the very quads the game's list holds (gathered
// once), from the same atlas with the same blending, uploaded and drawn each frame straight to
// the window with a minimal shader, and the same swap; the game's path over it is the ratio.
// Run it under Xvfb for Mesa's software GL, or on a desktop for the real GPU:
//   xvfb-run -a -s "-screen 0 1280x720x24" build/release/bench/sprite_bench [frames]
#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/SceneDraw.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/GlShader.h"
#include "platform/render/gl/GlVertexArray.h"
#include "platform/runtime/Engine.h"
#include "platform/window/Window.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The sprite loop in main picks from these with i % 7, so a name added or removed here needs that
// divisor changed with it.
const char* const kSprites[] = {"player", "zombie", "rifleman", "wall", "floor", "bullet", "blood"};

// The locations 0, 1 and 2 must match the order of the attributes FloorMs hands to
// CreateStreamArrays: position, texture coordinates, colour. Neither source has a #version line;
// the dialect goes to BuildProgram as a separate argument.
const char* const kFloorVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
})";
const char* const kFloorFragment = R"(in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; })";

// The floor's frames: the list's quads, uploaded and drawn, swapped; milliseconds a frame.
double FloorMs(const shamble::DrawList& list, const shamble::Matrix4& viewProjection, GLuint texture,
               int width, int height, shamble::Window& window, int frames) {
  using namespace shamble;
  std::string error;
  const GLuint program = BuildProgram(ContextDialect(), kFloorVertex, kFloorFragment, error);
  // A floor of 0.0 stands for no measurement; main then prints a ratio of 0 rather than dividing
  // by it.
  if (!program) {
    std::fprintf(stderr, "sprite_bench: the floor's shader: %s\n", error.c_str());
    return 0.0;
  }
  GLuint vao = 0, vertices = 0, indices = 0;
  // The colour is four bytes with normalising on, so 255 reaches the shader as 1.0. Offsets are
  // taken from DrawVertex itself, so the list's vertices upload as they are.
  CreateStreamArrays(static_cast<GLsizei>(sizeof(DrawVertex)),
                     {{3, GL_FLOAT, GL_FALSE, offsetof(DrawVertex, x)},
                      {2, GL_FLOAT, GL_FALSE, offsetof(DrawVertex, u)},
                      {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(DrawVertex, r)}},
                     vao, vertices, indices);
  // Two triangles per quad over its four consecutive vertices: quad 1 has base 4 and gives 4, 5, 6
  // and 4, 6, 7. Indices are 32-bit because 50,000 quads need 200,000 vertices, beyond the 65,535
  // a 16-bit index reaches.
  std::vector<GLuint> corners(list.quadCount() * 6);
  for (size_t q = 0; q < list.quadCount(); ++q) {
    const auto base = static_cast<GLuint>(q * 4);
    const GLuint quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    std::copy(quad, quad + 6, corners.begin() + static_cast<std::ptrdiff_t>(q * 6));
  }
  // The vertex array comes first because the element buffer binding is stored in it; it then stays
  // bound for every draw below.
  glBindVertexArray(vao);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(GLuint)),
               corners.data(), GL_STATIC_DRAW);
  glUseProgram(program);
  // glUniform calls act on the program in use, so they must follow glUseProgram. The sampler's 0
  // is the unit GL_TEXTURE0 bound just below.
  glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
  glUniformMatrix4fv(glGetUniformLocation(program, "uViewProjection"), 1, GL_FALSE, viewProjection.m);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Framebuffer 0 is the window, so the draws land there whatever target was bound before.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  const auto bytes = static_cast<GLsizeiptr>(list.vertices().size() * sizeof(DrawVertex));
  auto frame = [&] {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    // The whole vertex store is specified anew each frame, though the data never changes, so the
    // upload is part of the measured time. The indices were uploaded once, outside it.
    glBufferData(GL_ARRAY_BUFFER, bytes, list.vertices().data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(list.quadCount() * 6), GL_UNSIGNED_INT, nullptr);
    window.Swap();
  };
  for (int i = 0; i < 5; ++i) frame();
  // GL queues work, so the warm-up frames must be finished before the clock starts, and the
  // measured ones before it is read.
  glFinish();
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < frames; ++i) frame();
  glFinish();
  const double ms = Ms(Clock::now() - start) / frames;
  glDeleteBuffers(1, &vertices);
  glDeleteBuffers(1, &indices);
  glDeleteVertexArrays(1, &vao);
  glDeleteProgram(program);
  return ms;
}

}  // namespace

// Sets up one window, catalog and renderer for all runs, then builds a fresh world per run and
// times it: whole frames first, then the list alone, then the floor for plain runs.
int main(int argc, char** argv) {
  using namespace shamble;
  const int frames = argc > 1 ? std::atoi(argv[1]) : 60;
  std::string error;
  WindowSettings settings;
  settings.title = "Shamble sprite benchmark";
  // With vsync on, Swap could wait for the display and the times would show its refresh rate
  // instead of the drawing cost.
  settings.vsync = false;
  settings.resizable = false;
  std::unique_ptr<Window> window = Window::Open(settings, error);
  if (!window) {
    std::fprintf(stderr, "sprite_bench: %s\n", error.c_str());
    return 1;
  }
  SpriteCatalog catalog;
  auto atlas = SpriteAtlas::Load(std::string(SHAMBLE_ART_DIR) + "/sprites.json", error);
  if (!atlas || !catalog.Add(std::move(*atlas), error)) {
    std::fprintf(stderr, "sprite_bench: %s\n", error.c_str());
    return 1;
  }
  std::unique_ptr<GlRenderer> renderer =
      GlRenderer::Create(catalog, "/usr/share/fonts/truetype/dejavu", error);
  if (!renderer) {
    std::fprintf(stderr, "sprite_bench: %s\n", error.c_str());
    return 1;
  }
  renderer->SetScreenSize(1280, 720);
  int dw = 0, dh = 0;
  // The drawable size is in pixels and can differ from the window's size on high-density displays;
  // the floor's viewport uses the same numbers.
  window->DrawableSize(dw, dh);
  renderer->SetDrawableSize(dw, dh);
  std::printf("renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  std::printf("%8s %14s %18s %11s %10s %6s\n", "sprites", "ms per frame", "gather+sort (ms)", "draw calls",
              "floor ms", "ratio");

  struct Run {
    int count;
    bool effects;
    float scale;
    const char* label;
  };
  const Run runs[] = {{1000, false, 1.0f, ""},
                      {10000, false, 1.0f, ""},
                      {50000, false, 1.0f, ""},
                      {10000, true, 1.0f, "  seven effects"},
                      {10000, true, 0.5f, "  seven effects, half resolution"}};
  for (const Run& run : runs) {
    const int count = run.count;
    // The renderer outlives each run, so the scale is set every time, or a run would inherit the
    // previous one's.
    renderer->SetRenderScale(run.scale);
    Engine engine;
    World& world = engine.world();
    GameObject& cameraObject = world.CreateObject("Camera");
    cameraObject.transform().SetPosition({0, 0, -10});
    Camera& camera = cameraObject.Add<Camera>();
    camera.isMain = true;
    // Seeding again for each run restarts the sequence, so the three runs of 10,000 sprites draw
    // the same numbers and differ only in effects and scale.
    Random::Seed(7);
    for (int i = 0; i < count; ++i) {
      GameObject& o = world.CreateObject("S");
      o.transform().SetPosition({Random::Between(-9.0f, 9.0f), Random::Between(-5.0f, 5.0f), 0.0f});
      o.transform().SetEulerZ(Random::Between(0.0f, 360.0f));
      Sprite& s = o.Add<Sprite>();
      s.sprite = {kSprites[i % 7]};
      // Since 7 and 3 share no factor, each sprite name meets each order: "player" at i = 0, 7 and
      // 14 gets orders 0, 1 and 2. The pattern repeats every 21 sprites.
      s.sortingOrder = i % 3;
      s.color = {Random::Between(0.5f, 1.0f), Random::Between(0.5f, 1.0f), Random::Between(0.5f, 1.0f), 1.0f};
    }
    if (run.effects) {
      PostProcessVolume& volume = world.CreateObject("Volume").Add<PostProcessVolume>();
      for (EffectKind kind : kAllEffects) volume.profile.Add(kind);
    }
    for (int i = 0; i < 5; ++i) renderer->Render(world);  // warm up
    glFinish();
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < frames; ++i) {
      renderer->Render(world);
      window->Swap();
    }
    glFinish();
    const double frameMs = Ms(Clock::now() - start) / frames;
    // One list is reused across the frames, and what the last pass leaves in it is what the floor
    // draws below.
    DrawList list;
    const Clock::time_point cpu = Clock::now();
    for (int i = 0; i < frames; ++i) {
      list.Clear();
      CollectDrawables(world, catalog, nullptr, list);
      list.Finish();
    }
    const double gatherMs = Ms(Clock::now() - cpu) / frames;
    // The floor applies no effects, so these rows leave out its time and the ratio.
    if (run.effects) {
      std::printf("%8d %14.2f %18.2f %11d%s\n", count, frameMs, gatherMs, renderer->lastDrawCalls(),
                  run.label);
      continue;
    }
    // The floor draws the list of the same frame; one atlas, so a single draw.
    const double floorMs = FloorMs(list, camera.ViewProjection({1280.0f, 720.0f}), renderer->TextureOf(0), dw,
                                   dh, *window, frames);
    // A frame of 6 ms over a floor of 4 ms prints 1.50.
    std::printf("%8d %14.2f %18.2f %11d %10.2f %6.2f\n", count, frameMs, gatherMs, renderer->lastDrawCalls(),
                floorMs, floorMs > 0.0 ? frameMs / floorMs : 0.0);
  }
  return 0;
}
