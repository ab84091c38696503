// Draws N sprites in a 1280x720 window and reports milliseconds per frame: the whole frame
// (gathering, sorting, batching, upload, draw, finish) and the gathering and sorting alone; then
// the same at 10,000 sprites with all seven screen effects, and with them at half resolution.
// Run it under Xvfb for Mesa's software GL, or on a desktop for the real GPU:
//   xvfb-run -a -s "-screen 0 1280x720x24" build/release/bench/sprite_bench [frames]
#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/SceneDraw.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/runtime/Engine.h"
#include "platform/window/Window.h"

namespace {

using Clock = std::chrono::steady_clock;

// The cast keeps the fraction: 2500 microseconds come out as 2.5, not 2.
double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Seven names, and main picks one with i % 7, so a change to this list has to change that divisor
// too.
const char* const kSprites[] = {"player", "zombie", "rifleman", "wall", "floor", "bullet", "blood"};

}  // namespace

int main(int argc, char** argv) {
  using namespace shamble;
  // Without an argument each timed loop runs 60 frames; the averages below divide by this same
  // number.
  const int frames = argc > 1 ? std::atoi(argv[1]) : 60;
  std::string error;
  WindowSettings settings;
  settings.title = "Shamble sprite benchmark";
  // With vsync on, Swap could wait for the display, and at 60 Hz no frame would measure under
  // about 16.7 ms however fast it was drawn.
  settings.vsync = false;
  settings.resizable = false;
  // The window comes first because the renderer's GL calls, and the glGetString below, need a GL
  // context.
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
  // The drawable size is asked of the window rather than assumed, since on a high-density display
  // it can differ from the 1280x720 set above.
  int dw = 0, dh = 0;
  window->DrawableSize(dw, dh);
  renderer->SetDrawableSize(dw, dh);
  std::printf("renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  std::printf("%8s %14s %18s %11s\n", "sprites", "ms per frame", "gather+sort (ms)", "draw calls");

  struct Run {
    int count;
    bool effects;
    float scale;
    const char* label;
  };
  // Rows two and four differ only in the effects, so their difference is what the effects cost;
  // rows four and five differ only in the scale.
  const Run runs[] = {{1000, false, 1.0f, ""},
                      {10000, false, 1.0f, ""},
                      {50000, false, 1.0f, ""},
                      {10000, true, 1.0f, "  seven effects"},
                      {10000, true, 0.5f, "  seven effects, half resolution"}};
  for (const Run& run : runs) {
    const int count = run.count;
    // The renderer outlives the runs, so the scale is set on every pass; otherwise a row would
    // inherit the one before it.
    renderer->SetRenderScale(run.scale);
    // A new engine for each run starts with an empty world, so sprites, camera and effects volume
    // never carry over to the next row.
    Engine engine;
    World& world = engine.world();
    GameObject& cameraObject = world.CreateObject("Camera");
    cameraObject.transform().SetPosition({0, 0, -10});
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.isMain = true;
    // Every run restarts from the same seed, so its layout repeats from one launch to the next and
    // timings can be compared.
    Random::Seed(7);
    for (int i = 0; i < count; ++i) {
      GameObject& o = world.CreateObject("S");
      o.transform().SetPosition({Random::Range(-9.0f, 9.0f), Random::Range(-5.0f, 5.0f), 0.0f});
      o.transform().SetEulerZ(Random::Range(0.0f, 360.0f));
      Sprite& s = o.AddComponent<Sprite>();
      s.sprite = {kSprites[i % 7]};
      // Since 7 and 3 share no factor, all 21 pairs of name and order occur: sprite 8 is a zombie
      // (8 % 7 = 1) at order 2. Neighbours in creation order differ in both, which leaves the sort
      // real work.
      s.sortingOrder = i % 3;
      s.color = {Random::Range(0.5f, 1.0f), Random::Range(0.5f, 1.0f), Random::Range(0.5f, 1.0f), 1.0f};
    }
    if (run.effects) {
      PostProcessVolume& volume = world.CreateObject("Volume").AddComponent<PostProcessVolume>();
      for (EffectKind kind : kAllEffects) volume.profile.Add(kind);
    }
    for (int i = 0; i < 5; ++i) renderer->Render(world);  // warm up
    // GL may still be working through the warm-up frames; waiting here keeps them out of the
    // measured time.
    glFinish();
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < frames; ++i) {
      renderer->Render(world);
      window->Swap();
    }
    // Render and Swap can return before the drawing is done, so the clock is read only after GL
    // has finished all of it.
    glFinish();
    const double frameMs = Ms(Clock::now() - start) / frames;
    // The second timing repeats the gathering and sorting on the same world with no drawing. The
    // list is reused, so it must be cleared before each pass or the sprites would pile up.
    DrawList list;
    const Clock::time_point cpu = Clock::now();
    for (int i = 0; i < frames; ++i) {
      list.Clear();
      CollectDrawables(world, catalog, nullptr, list);
      list.Finish();
    }
    const double gatherMs = Ms(Clock::now() - cpu) / frames;
    std::printf("%8d %14.2f %18.2f %11d%s\n", count, frameMs, gatherMs, renderer->lastDrawCalls(), run.label);
  }
  return 0;
}
