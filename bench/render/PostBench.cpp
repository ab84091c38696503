// The screen effects alone: a fixed scene of 2,000 sprites in a 1280x720 window, drawn with
// every effect off, with all seven on, and with all but one on for each of the seven, in
// interleaved rounds so the machine's load falls on all alike. The difference between "all" and
// "all but X" is what X costs with the others on. Run it under Xvfb for Mesa's software GL:
//   xvfb-run -a -s "-screen 0 1280x720x24" build/release/bench/post_bench [rounds]
#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/runtime/Engine.h"
#include "platform/window/Window.h"
#include "support/Stats.h"

using shamble::bench::Median;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFramesPerTurn = 12;

const char* const kSprites[] = {"floor", "wall", "zombie", "player", "blood", "bullet"};
const char* const kNames[] = {"motion blur", "colour adjustments",   "vignette",       "bloom",
                              "film grain",  "chromatic aberration", "lens distortion"};

}  // namespace

int main(int argc, char** argv) {
  using namespace shamble;
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
  std::string error;
  WindowSettings settings;
  settings.title = "Shamble post benchmark";
  settings.vsync = false;
  settings.resizable = false;
  std::unique_ptr<Window> window = Window::Open(settings, error);
  SpriteCatalog catalog;
  std::unique_ptr<GlRenderer> renderer;
  if (window) {
    auto atlas = SpriteAtlas::Load(std::string(SHAMBLE_ART_DIR) + "/sprites.json", error);
    if (atlas && catalog.Add(std::move(*atlas), error))
      renderer = GlRenderer::Create(catalog, "/usr/share/fonts/truetype/dejavu", error);
  }
  if (!renderer) {
    std::fprintf(stderr, "post_bench: %s\n", error.c_str());
    return 1;
  }
  renderer->SetScreenSize(1280, 720);
  int dw = 0, dh = 0;
  window->DrawableSize(dw, dh);
  renderer->SetDrawableSize(dw, dh);

  Engine engine;
  World& world = engine.world();
  GameObject& cameraObject = world.CreateObject("Camera");
  cameraObject.transform().SetPosition({0, 0, -10});
  cameraObject.Add<Camera>().isMain = true;
  Random::Seed(7);
  std::vector<Transform*> movers;
  for (int i = 0; i < 2000; ++i) {
    GameObject& o = world.CreateObject("S");
    o.transform().SetPosition({Random::Between(-9.0f, 9.0f), Random::Between(-5.0f, 5.0f), 0.0f});
    o.transform().SetEulerZ(Random::Between(0.0f, 360.0f));
    Sprite& s = o.Add<Sprite>();
    s.sprite = {kSprites[i % 6]};
    s.sortingOrder = i % 3;
    if (i % 10 == 0) movers.push_back(&o.transform());
  }
  PostProcessVolume& volume = world.CreateObject("Volume").Add<PostProcessVolume>();
  for (EffectKind kind : kAllEffects) volume.profile.Add(kind);

  // -1: all off; 7: all on; k: all but effect k.
  std::vector<int> modes = {-1, 7, 0, 1, 2, 3, 4, 5, 6};
  std::vector<std::vector<double>> ms(modes.size());
  for (int round = 0; round < rounds; ++round) {
    for (size_t m = 0; m < modes.size(); ++m) {
      int k = 0;
      for (EffectKind kind : kAllEffects) {
        volume.profile.Add(kind).active = modes[m] == 7 || (modes[m] >= 0 && modes[m] != k);
        ++k;
      }
      for (int f = 0; f < kFramesPerTurn + 2; ++f) {
        for (Transform* t : movers) t->SetPosition(t->position() + Vector3{0.01f, 0.0f, 0.0f});
        const Clock::time_point start = Clock::now();
        renderer->Render(world);
        window->Swap();
        glFinish();
        if (f >= 2) ms[m].push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      }
    }
  }
  const double off = Median(ms[0]);
  const double all = Median(ms[1]);
  std::printf("renderer: %s, %dx%d, %d rounds of %d frames\n",
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)), dw, dh, rounds, kFramesPerTurn);
  std::printf("RESULT off_ms=%.2f all_ms=%.2f all_over_off=%.2f\n", off, all, all / off);
  for (size_t m = 2; m < modes.size(); ++m) {
    const double without = Median(ms[m]);
    std::printf("  without %-22s %7.2f ms  (it costs %5.2f ms)\n", kNames[modes[m]], without, all - without);
  }
  return 0;
}
