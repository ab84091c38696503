#include "app/WindowedRun.h"

#include <unistd.h>

#include <cstdlib>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "app/WindowPlacement.h"
#include "app/WindowSettingsFile.h"
#include "platform/adservice/AdService.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/sdl/SdlInput.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/gl/GlImGui.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/GlUi.h"
#include "platform/runtime/Engine.h"
#include "platform/store/Files.h"
#include "platform/store/Paths.h"
#include "platform/window/FrameDriver.h"
#include "platform/window/Window.h"
#include "state/GameState.h"

namespace shamble {

namespace {

// Debian's fonts-dejavu-core.
constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu";

std::string ExecutableFolder() {
  std::string buffer(4096, '\0');
  const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (n <= 0) return {};
  buffer.resize(static_cast<size_t>(n));
  return ParentFolder(buffer);
}

}  // namespace

std::string FindArtFolder() {
  if (const char* env = std::getenv("SHAMBLE_ART"); env && *env) return env;
  const std::string beside = JoinPath(ExecutableFolder(), "art");
#ifdef SHAMBLE_DATA_FROM_BIN
  // Installed: the atlas sits with the data, not beside the program.
  const std::string installed = JoinPath(JoinPath(ExecutableFolder(), SHAMBLE_DATA_FROM_BIN), "art");
  if (!FileExists(JoinPath(beside, "sprites.json")) && FileExists(JoinPath(installed, "sprites.json")))
    return installed;
#endif
  return beside;
}

std::string WindowPlacementFile() { return JoinPath(StoragePaths::SettingsFolder(), "window-state.json"); }

namespace {

// The desktop's window: --size wins, else where the player left it, else a share of the desktop.
// The browser's canvas has no placement of its own to remember.
WindowSettings PlaceWindow(const CommandLine& cl) {
  WindowSettings settings;
  settings.width = cl.size.width;
  settings.height = cl.size.height;
  settings.fullscreen = cl.fullscreen;
#ifndef __EMSCRIPTEN__
  std::string error;
  DesktopArea desktop;
  if (!Window::DesktopBounds(desktop.x, desktop.y, desktop.width, desktop.height, error)) return settings;
  std::optional<WindowPlacement> remembered;
  if (!cl.sizeGiven) {
    for (const std::string& stale : RemoveStaleTemporaries(WindowPlacementFile()))
      Log::Info("Removed " + stale + ", left half-written by a run that was stopped");
    remembered = ReadWindowPlacement(WindowPlacementFile(), error);
    if (!remembered && !error.empty()) Log::Warning(error + " (the window opens at its first size)");
  }
  std::optional<std::pair<int, int>> given;
  if (cl.sizeGiven) given = std::make_pair(cl.size.width, cl.size.height);
  const WindowPlacement placement = ChoosePlacement(desktop, remembered, given);
  settings.width = placement.width;
  settings.height = placement.height;
  settings.x = placement.x;
  settings.y = placement.y;
  if (!cl.windowed && !cl.sizeGiven) settings.fullscreen = cl.fullscreen || placement.fullScreen;
#endif
  return settings;
}

}  // namespace

namespace {

bool LoadSprites(SpriteCatalog& sprites) {
  std::string error;
  const std::string atlasFile = JoinPath(FindArtFolder(), "sprites.json");
  std::optional<SpriteAtlas> atlas = SpriteAtlas::Load(atlasFile, error);
  if (!atlas || !sprites.Add(std::move(*atlas), error)) {
    Log::Error("No sprites: " + error + " (build the target shamble_art, or set SHAMBLE_ART)");
    return false;
  }
  return true;
}

void ConfigureInput(SdlInput& input, const WindowedSettings& settings) {
  input.SetMouseAsTouch(settings.mouseAsTouch);
  input.SetGamepadZones(settings.gamepad);
#ifdef __EMSCRIPTEN__
  input.SetTouchScreen(EM_ASM_INT({ return navigator.maxTouchPoints > 0 ? 1 : 0; }) != 0);
#endif
}

// What the windowed frame keeps beside the engine while it runs: its hooks into the engine's
// frame and what they read and draw.
struct WindowedFrame {
  std::vector<int> hooks;
  GamepadZones zones;
  float fittedSize = 0.0f;
  WindowPlacement windowed;  // the size and place outside full screen
  std::unique_ptr<GlImGui> imgui;
  std::unique_ptr<GlUi> adOverlay;
};

// The pad's stick plays through the touch joystick, which grows and shrinks with the game's
// joystick size (the main menu's setting); follow it whenever it changes.
void FollowJoystickSize(Engine& engine, WindowedFrame& frame, SdlInput& input) {
  frame.hooks.push_back(engine.AddHook(FramePoint::AfterLateTick, [&frame, &input] {
    const float size = Game().mainMenu.joystickSize;
    if (size <= 0.0f || size == frame.fittedSize) return;
    frame.fittedSize = size;
    frame.zones.FitJoystick(size);
    input.SetGamepadZones(frame.zones);
  }));
}

// F11 goes in and out of full screen anywhere in the game; the window keeps the share of its
// size the game draws at (half resolution stays half).
void FollowFullScreenKey(Engine& engine, WindowedFrame& frame, std::unique_ptr<Window>& window) {
  frame.hooks.push_back(engine.AddHook(FramePoint::AfterLateTick, [&window, &frame] {
    if (!window->fullscreen()) {
      int x = 0, y = 0;
      window->Size(frame.windowed.width, frame.windowed.height);
      window->Position(x, y);
      frame.windowed.x = x;
      frame.windowed.y = y;
    }
    if (Input::Pressed(Key::F11))
      Screen::SetResolution(Screen::width(), Screen::height(), !Screen::fullScreen());
  }));
}

// The GUI pass through Dear ImGui, then a full-screen ad over everything, the GUI included.
void DrawGuiAndAds(Engine& engine, WindowedFrame& frame, GlRenderer& renderer, GuiContext* gui) {
  std::string error;
  frame.imgui = gui ? GlImGui::Create(*gui, JoinPath(kFontFolder, "DejaVuSans.ttf"), error) : nullptr;
  if (gui && !frame.imgui) Log::Error("The GUI pass stays hidden: " + error);
  if (frame.imgui) {
    // The backend's frame opens before the engine opens the GUI's (the Render point comes first).
    frame.hooks.push_back(engine.AddHook(FramePoint::Render, [&frame, &renderer] {
      frame.imgui->NewFrame(
          static_cast<float>(renderer.drawableWidth()) / static_cast<float>(renderer.screenWidth()),
          static_cast<float>(renderer.drawableHeight()) / static_cast<float>(renderer.screenHeight()));
    }));
    frame.hooks.push_back(engine.AddHook(FramePoint::AfterGui, [&frame] { frame.imgui->Render(); }));
  }
  frame.adOverlay = GlUi::Create(renderer, error);
  if (!frame.adOverlay) Log::Error("Full-screen ads stay hidden: " + error);
  frame.hooks.push_back(engine.AddHook(FramePoint::AfterGui, [&frame] {
    const std::vector<UiCanvasDraw>* overlay = AdService::Client().Overlay();
    if (frame.adOverlay && overlay) frame.adOverlay->Draw(*overlay);
  }));
}

// Drives frames until the game quits, with the hooks of the window around the engine's frame.
void RunFrames(const CommandLine& cl, Engine& engine, GuiContext* gui, bool scripted,
               const WindowedSettings& settings, const WindowSettings& windowSettings,
               std::unique_ptr<Window>& window, std::unique_ptr<GlRenderer>& renderer, SdlInput& input) {
  FrameDriver driver(engine, *window, *renderer, input);
  driver.SetTargetFrameRate(settings.targetFrameRate);
  driver.SetPumpEvents(scripted);
  WindowedFrame frame;
  frame.zones = settings.gamepad;
  frame.windowed = {windowSettings.width, windowSettings.height, windowSettings.x, windowSettings.y,
                    windowSettings.fullscreen};
  FollowJoystickSize(engine, frame, input);
  FollowFullScreenKey(engine, frame, window);
  DrawGuiAndAds(engine, frame, *renderer, gui);
  driver.Run(cl.frames ? *cl.frames : -1);
  for (int hook : frame.hooks) engine.RemoveHook(hook);
#ifndef __EMSCRIPTEN__
  // The size and place outside full screen, so leaving full screen next time restores them.
  // A --size run or a script's leaves the player's own placement alone.
  std::string error;
  frame.windowed.fullScreen = window->fullscreen();
  if (!cl.sizeGiven && !scripted && !WriteWindowPlacement(WindowPlacementFile(), frame.windowed, error))
    Log::Warning(error);
#endif
}

}  // namespace

int RunWindowed(const CommandLine& cl, Engine& engine, GuiContext* gui, const std::string& dataFolder,
                bool scripted) {
  std::string error;
  std::optional<WindowedSettings> settings = ReadWindowedSettings(JoinPath(dataFolder, "window.json"), error);
  if (!settings) {
    Log::Error(error);
    return 1;
  }
  SpriteCatalog sprites;
  if (!LoadSprites(sprites)) return 1;

#ifdef __EMSCRIPTEN__
  // A phone's or a tablet's browser: the player turns the device rather than resizing a window.
  Display::SetHandheld(EM_ASM_INT({
                         return window.matchMedia && window.matchMedia('(pointer: coarse)').matches ? 1 : 0;
                       }) != 0);
#endif
  WindowSettings windowSettings = PlaceWindow(cl);
  windowSettings.vsync = settings->vsync;
  std::unique_ptr<Window> window = Window::Open(windowSettings, error);
  if (!window) {
    Log::Error("The window could not open: " + error + " (use --headless to play without one)");
    return 1;
  }
  std::unique_ptr<GlRenderer> renderer = GlRenderer::Create(sprites, kFontFolder, error);
  if (!renderer) {
    Log::Error("The renderer could not start: " + error);
    return 1;
  }
  SdlInput input;
  ConfigureInput(input, *settings);
  if (!scripted) engine.SetInputSource(&input);
  engine.SetPointerSource([&engine]() { return PointerOnPlane(engine.world()); });
  RunFrames(cl, engine, gui, scripted, *settings, windowSettings, window, renderer, input);
  // The source and the pointer die with this function; the engine outlives it.
  if (!scripted) engine.SetInputSource(nullptr);
  engine.SetPointerSource(nullptr);
  return 0;
}

}  // namespace shamble
