#pragma once

#include <cstdint>
#include <memory>

namespace shamble {

class Engine;
class GlRenderer;
class GlUi;
class SdlInput;
class Window;

// The windowed game's frame: SDL's events into the input (the engine polls them at the start of
// its frame), one engine frame with the real time step, the cameras and then the UI canvases
// drawn, the buffers swapped.
// One call runs one frame, so the desktop loops over it and the browser calls it from its
// animation callback.
class FrameDriver {
 public:
  // A stall (a dragged window, a breakpoint) counts as at most this much game time.
  static constexpr double kMaxDeltaSeconds = 0.1;

  FrameDriver(Engine& engine, Window& window, GlRenderer& renderer, SdlInput& input);
  ~FrameDriver();
  FrameDriver(const FrameDriver&) = delete;
  FrameDriver& operator=(const FrameDriver&) = delete;

  // 0: as fast as the display lets it (vsync) or the machine can. This is the game's own
  // target (Program::SetTargetFrameRate): whichever set it last is in force.
  void SetTargetFrameRate(int framesPerSecond);
  int targetFrameRate() const;

  // False once the game asked to quit or the window was closed.
  bool Frame();
  // Frames until a quit, or until `maxFrames` have run (negative: no limit), each held to the
  // target frame rate.
  void Run(long long maxFrames);
  // True when the engine's input source is not the window's: its events are then pumped here,
  // so closing the window still works while a script plays.
  void SetPumpEvents(bool pump) { pumpEvents_ = pump; }

 private:
  void Resized();
  // The resolution in force (Screen) into the renderer's scale and the mouse's.
  void ApplyResolution();

  Engine& engine_;
  Window& window_;
  GlRenderer& renderer_;
  SdlInput& input_;
  std::unique_ptr<GlUi> ui_;  // null when its shaders did not build (said once)
  int renderHook_ = 0;
  uint64_t lastCounter_ = 0;
  bool pumpEvents_ = false;
  float resolutionScale_ = 1.0f;  // the game's resolution over the window's size
  bool fullScreen_ = false;
};

}  // namespace shamble
