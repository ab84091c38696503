#include <gtest/gtest.h>

#include <epoxy/gl.h>
#include <array>
#include <cstdlib>

#include "platform/input/sdl/SdlInput.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/store/Preferences.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectFrame.h"
#include "platform/window/FrameDriver.h"
#include "platform/window/GlTestWindow.h"
#include "platform/window/Window.h"
#include "settings/ColorCustomisation.h"
#include "settings/RenderResolutionManager.h"
#include "state/GameState.h"
#include "state/ProgramState.h"
#include "support/EngineFixture.h"

namespace shamble {

namespace {

constexpr int kSize = 256;

// The windowed frame itself (FrameDriver: the scene, its stretch and the UI canvases) in a real
// window, so it needs an X display (the tests run it under Xvfb). The view shows world x and y
// from -1 to 1.
class SettingsPixelTest : public test::EngineTest {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    ResetProgramState();
    Preferences::Close();
    Preferences::EraseAll();
    std::string error;
    ASSERT_TRUE(test::OpenGlTestWindow(kSize, kSize, true, window, catalog, renderer, error)) << error;
    input = std::make_unique<SdlInput>();
    driver = std::make_unique<FrameDriver>(*engine, *window, *renderer, *input);
    GameObject& o = world().CreateObject("Camera");
    o.transform().SetPosition({0, 0, -10});
    Camera& c = o.Add<Camera>();
    c.projection = Projection::Orthographic;
    c.orthographicSize = 1.0f;
    c.backgroundColor = Color::Black();
    c.isMain = true;
  }
  void TearDown() override {
    driver.reset();
    Game().renderResolution.isHalfResolution = false;
    Screen::Reset(1280, 720, false);
    Display::SetSize(1280, 720);
  }
  // One engine frame with the driver's drawing, read back before any swap.
  std::vector<unsigned char> Frame() {
    engine->RunFrame(kDt);
    std::vector<unsigned char> pixels(kSize * kSize * 4);
    glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  }
  static std::array<int, 3> At(const std::vector<unsigned char>& pixels, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }
  // The first and last column of row y that is mostly red.
  static std::pair<int, int> RedSpan(const std::vector<unsigned char>& pixels, int y) {
    int first = -1, last = -1;
    for (int x = 0; x < kSize; ++x) {
      const auto p = At(pixels, x, y);
      if (p[0] > 200 && p[1] < 60 && p[2] < 60) {
        if (first < 0) first = x;
        last = x;
      }
    }
    return {first, last};
  }

  std::unique_ptr<Window> window;
  SpriteCatalog catalog;
  std::unique_ptr<GlRenderer> renderer;
  std::unique_ptr<SdlInput> input;
  std::unique_ptr<FrameDriver> driver;
};

TEST_F(SettingsPixelTest, TheMuzzleFlashIsDrawnInTheStoredColour) {
  const struct {
    const char* stored;
    std::array<int, 3> expected;  // over black: the colour times its alpha
  } cases[] = {{"#00C8FFCC", {0, 160, 204}}, {"#FF0500AB", {171, 3, 0}}, {"#FFEE0073", {115, 106, 0}}};
  for (const auto& c : cases) {
    Preferences::WriteString("SelectedParticleColor", c.stored);
    GameObject& flash = world().CreateObject("Flash");
    flash.SetActive(false);
    ParticleSystem& particles = flash.Add<ParticleSystem>();
    particles.playOnAwake = false;
    particles.sprite = {"white"};
    particles.lit = false;
    particles.startSize = {1.0f, 1.0f};
    particles.startSpeed = {0.0f, 0.0f};
    particles.startLifetime = {10.0f, 10.0f};
    flash.Add<ParticleColorUpdater>().particleSystem = &particles;
    flash.SetActive(true);  // the flash's gun is drawn: its colour comes from the store
    particles.Emit(1);
    const auto pixels = Frame();
    const auto p = At(pixels, kSize / 2, kSize / 2);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(p[i], c.expected[i], 3) << c.stored << " channel " << i;
    world().Destroy(&flash);
    Frame();
  }
}

TEST_F(SettingsPixelTest, AHalfResolutionFrameDrawsTheHudAtFullSize) {
  // A HUD button: 40 x 40 window pixels, 20 from the top-right corner, so a canvas of the wrong
  // size moves it and a stretched one enlarges it.
  GameObject& canvas = world().CreateObject("HUD");
  canvas.Add<Canvas>();
  GameObject& button = world().CreateObject("Button");
  button.transform().SetParent(&canvas.transform());
  RectFrame& frame = button.Add<RectFrame>();
  frame.SetAnchors({1, 1}, {1, 1});
  frame.pivot = {1, 1};
  frame.anchoredPosition = {-20, -20};
  frame.sizeDelta = {40, 40};
  button.Add<Image>().color = Color::Red();

  const auto full = Frame();
  EXPECT_EQ(renderer->renderWidth(), kSize);
  RenderResolutionManager::SetRenderResolution(true);
  EXPECT_EQ(Screen::width(), kSize / 2);  // half of the window, which is the display here
  const auto half = Frame();
  EXPECT_EQ(renderer->renderWidth(), kSize / 2);

  for (const auto* pixels : {&full, &half}) {
    EXPECT_EQ(RedSpan(*pixels, 216), std::make_pair(196, 235));
    EXPECT_EQ(RedSpan(*pixels, 196).first, 196);
    EXPECT_EQ(RedSpan(*pixels, 235).first, 196);
    EXPECT_EQ(RedSpan(*pixels, 236).first, -1);
    EXPECT_EQ(RedSpan(*pixels, 195).first, -1);
  }
  RenderResolutionManager::SetRenderResolution(false);
  EXPECT_EQ(Screen::width(), kSize);
  EXPECT_EQ(RedSpan(Frame(), 216), std::make_pair(196, 235));
}

}  // namespace
}  // namespace shamble
