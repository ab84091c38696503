#include "platform/window/FrameDriver.h"

#include <SDL.h>

#include <algorithm>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/sdl/SdlInput.h"
#include "platform/render/Screen.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/GlUi.h"
#include "platform/runtime/Engine.h"
#include "platform/system/Program.h"
#include "platform/window/Window.h"

namespace shamble {

namespace {

double CounterSeconds(uint64_t counterTicks) {
  return static_cast<double>(counterTicks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

FrameDriver::FrameDriver(Engine& engine, Window& window, GlRenderer& renderer, SdlInput& input)
    : engine_(engine), window_(window), renderer_(renderer), input_(input) {
  input_.SetOtherEventHandler([this](const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
      engine_.RequestQuit();
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      Resized();
    }
  });
  fullScreen_ = (SDL_GetWindowFlags(window_.handle()) & SDL_WINDOW_FULLSCREEN) != 0;
  // The game's SetResolution: the picture is drawn at that size and stretched over the window.
  Screen::SetListener([this] {
    int w = 0, h = 0;
    window_.Size(w, h);
    resolutionScale_ = static_cast<float>(Screen::width()) / static_cast<float>(std::max(w, 1));
    if (Screen::fullScreen() != fullScreen_) {
      fullScreen_ = Screen::fullScreen();
      window_.SetFullscreen(fullScreen_);  // its resize comes back through Resized()
    }
    ApplyResolution();
  });
  Resized();
  std::string error;
  ui_ = GlUi::Create(renderer_, error);
  if (!ui_) Log::Error("The UI canvases stay hidden: " + error);
  // Drawn inside the frame, before the GUI pass and before the end of the frame removes what was
  // destroyed in it. The canvases go over the finished scene.
  renderHook_ = engine_.AddHook(FramePoint::Render, [this] {
    renderer_.Render(engine_.world());
    if (ui_) ui_->Draw(engine_.ui().Draw(engine_.world()));
  });
}

FrameDriver::~FrameDriver() {
  Screen::SetListener(nullptr);
  engine_.RemoveHook(renderHook_);
  input_.SetOtherEventHandler(nullptr);
}

void FrameDriver::Resized() {
  int w = 0, h = 0;
  window_.Size(w, h);
  // The window is the display the game's resolution is a share of; in full screen it is the
  // whole screen. A resized window keeps the share the game asked for (half stays half).
  Display::SetSize(w, h);
  Screen::Reset(static_cast<int>(static_cast<float>(w) * resolutionScale_),
                static_cast<int>(static_cast<float>(h) * resolutionScale_), fullScreen_);
  Screen::SetWindowSize(w, h);
  ApplyResolution();
}

void FrameDriver::ApplyResolution() {
  int w = 0, h = 0;
  window_.Size(w, h);
  w = std::max(w, 1);
  h = std::max(h, 1);
  // The UI, the pointer and the cameras' viewports are in window points; only the main view's
  // picture is drawn at the resolution and stretched.
  renderer_.SetScreenSize(w, h);
  input_.SetPointScale(1.0f, 1.0f);
  renderer_.SetRenderScale(static_cast<float>(Screen::width()) / static_cast<float>(w));
  window_.DrawableSize(w, h);
  renderer_.SetDrawableSize(w, h);
}

void FrameDriver::SetTargetFrameRate(int framesPerSecond) { Program::SetTargetFrameRate(framesPerSecond); }

int FrameDriver::targetFrameRate() const { return Program::targetFrameRate(); }

bool FrameDriver::Frame() {
  const uint64_t now = SDL_GetPerformanceCounter();
  const int target = Program::targetFrameRate();
  const double nominal = 1.0 / (target > 0 ? target : 60);
  const double dt =
      lastCounter_ == 0 ? nominal : std::min(CounterSeconds(now - lastCounter_), kMaxDeltaSeconds);
  lastCounter_ = now;
  if (pumpEvents_) {
    SDL_Event event;
    InputState ignored;
    while (SDL_PollEvent(&event)) input_.HandleEvent(event, ignored);
  }
  engine_.RunFrame(dt);
  window_.Swap();
  return !engine_.QuitRequested();
}

void FrameDriver::Run(long long maxFrames) {
#ifdef __EMSCRIPTEN__
  // The browser owns the loop: a frame per animation frame, paced by the display. The call does
  // not return (the stack below stays as it is), so everything Run's caller owns lives on.
  (void)maxFrames;
  emscripten_set_main_loop_arg(
      [](void* driver) {
        if (!static_cast<FrameDriver*>(driver)->Frame()) emscripten_cancel_main_loop();
      },
      this, 0, true);
#endif
  for (long long n = 0; maxFrames < 0 || n < maxFrames; ++n) {
    const uint64_t start = SDL_GetPerformanceCounter();
    if (!Frame()) return;
    // Read after the frame: a scene that set a new rate in it is paced by it at once.
    const int target = Program::targetFrameRate();
    if (target <= 0) continue;
    const double left = 1.0 / target - CounterSeconds(SDL_GetPerformanceCounter() - start);
    if (left > 0.0) SDL_Delay(static_cast<Uint32>(left * 1000.0));
  }
}

}  // namespace shamble
