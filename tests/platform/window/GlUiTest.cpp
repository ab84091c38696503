#include <gtest/gtest.h>

#include <SDL_ttf.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gui/Gui.h"
#include "platform/gui/GuiContext.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/gl/GlImGui.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/GlUi.h"
#include "platform/window/GlTestWindow.h"
#include "platform/window/Window.h"

namespace shamble {

namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu";
constexpr int kWidth = 320;
constexpr int kHeight = 64;

// Where ink is: one flag per pixel, rows from the top.
struct InkMask {
  std::vector<bool> ink = std::vector<bool>(static_cast<size_t>(kWidth) * kHeight, false);
  bool At(int x, int y) const {
    return x >= 0 && y >= 0 && x < kWidth && y < kHeight &&
           ink[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)];
  }
  int Count() const {
    int n = 0;
    for (bool b : ink) n += b ? 1 : 0;
    return n;
  }
};

// The share of `a`'s ink that has ink of `b` within `reach` pixels.
double Covered(const InkMask& a, const InkMask& b, int reach) {
  int inked = 0, near = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (!a.At(x, y)) continue;
      ++inked;
      bool found = false;
      for (int dy = -reach; dy <= reach && !found; ++dy) {
        for (int dx = -reach; dx <= reach && !found; ++dx) found = b.At(x + dx, y + dy);
      }
      near += found ? 1 : 0;
    }
  }
  return inked ? static_cast<double>(near) / inked : 0.0;
}

// Two renderings show the same text when nearly all the ink of each lies next to ink of the
// other and they carry about as much ink: glyph boxes or missing letters fail both.
void ExpectSameText(const InkMask& drawn, const InkMask& reference) {
  ASSERT_GT(reference.Count(), 200);
  EXPECT_GT(Covered(drawn, reference, 2), 0.95);
  EXPECT_GT(Covered(reference, drawn, 2), 0.95);
  EXPECT_NEAR(static_cast<double>(drawn.Count()) / reference.Count(), 1.0, 0.25);
}

// The string as SDL2_ttf draws it on its own at `pixels`, its line's top at the mask's top.
InkMask ReferenceInk(const std::string& text, int pixels) {
  InkMask mask;
  TTF_Init();
  TTF_Font* font = TTF_OpenFont((std::string(kFontFolder) + "/DejaVuSans.ttf").c_str(), pixels);
  if (!font) {
    ADD_FAILURE() << TTF_GetError();
    return mask;
  }
  SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  SDL_Surface* rgba = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
  if (rgba) {
    const auto* pixelsData = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < std::min(rgba->h, kHeight); ++y) {
      for (int x = 0; x < std::min(rgba->w, kWidth); ++x) {
        mask.ink[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)] =
            pixelsData[y * rgba->pitch + x * 4 + 3] > 128;
      }
    }
    SDL_FreeSurface(rgba);
  }
  if (drawn) SDL_FreeSurface(drawn);
  TTF_CloseFont(font);
  TTF_Quit();
  return mask;
}

// Draws into a real window, so it needs an X display (the tests run it under Xvfb).
class GlUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    std::string error;
    ASSERT_TRUE(test::OpenGlTestWindow(kWidth, kHeight, false, window, catalog, renderer, error)) << error;
    ui = GlUi::Create(*renderer, error);
    ASSERT_TRUE(ui) << error;
    Input::Reset();
    Input::SetScreenSize(kWidth, kHeight);
    Clear();
  }
  void Clear() {
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  void Draw(UiDrawItem item) {
    UiCanvasDraw canvas;
    canvas.items.push_back(std::move(item));
    ui->Draw({canvas});
  }
  // The screen's bright pixels, rows from the top.
  InkMask ScreenInk() {
    std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    InkMask mask;
    for (int row = 0; row < kHeight; ++row) {
      for (int x = 0; x < kWidth; ++x) {
        const size_t at = (static_cast<size_t>(row) * kWidth + static_cast<size_t>(x)) * 4;
        mask.ink[static_cast<size_t>(kHeight - 1 - row) * kWidth + static_cast<size_t>(x)] = pixels[at] > 128;
      }
    }
    return mask;
  }
  // x, y from the bottom-left.
  std::array<int, 3> Pixel(int x, int y) {
    unsigned char p[4] = {};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return {p[0], p[1], p[2]};
  }
  std::unique_ptr<Window> window;
  SpriteCatalog catalog;
  std::unique_ptr<GlRenderer> renderer;
  std::unique_ptr<GlUi> ui;
};

UiText Text(const std::string& text, float pixels) {
  UiText t;
  t.rect = {0, 0, static_cast<float>(kWidth), static_cast<float>(kHeight)};
  t.text = text;
  t.fontSize = pixels;
  t.color = Color::White();
  t.alignment = TextAnchor::UpperLeft;
  t.wrap = false;
  return t;
}

}  // namespace

TEST_F(GlUiTest, ACyrillicLabelLooksAsSdlTtfDrawsIt) {
  const std::string hello = "Привет, мир";
  Draw(Text(hello, 32));
  const InkMask drawn = ScreenInk();
  ExpectSameText(drawn, ReferenceInk(hello, 32));
  // The comparison tells texts apart: the same place with another string does not pass.
  const InkMask other = ReferenceInk("Hello, world", 32);
  EXPECT_LT(std::min(Covered(drawn, other, 2), Covered(other, drawn, 2)), 0.9);
}

TEST_F(GlUiTest, RadialFillsKeepTheTurnFromTheirOrigin) {
  struct Case {
    int origin;
    bool clockwise;
    float amount;
    bool keptTopRight, keptTopLeft, keptBottomLeft, keptBottomRight;
  };
  // From up clockwise a quarter is the top-right quadrant; counter-clockwise the top-left.
  const Case cases[] = {
      {2, true, 0.25f, true, false, false, false}, {2, false, 0.25f, false, true, false, false},
      {0, true, 0.5f, false, true, true, false},   // from down clockwise: through the left
      {1, false, 0.75f, true, true, true, false},  // from right counter-clockwise, three quarters
      {3, true, 1.0f, true, true, true, true},
  };
  for (const Case& c : cases) {
    Clear();
    UiQuad quad;
    quad.rect = {0, 0, 64, 64};
    quad.color = {1, 0, 0, 1};
    quad.radial = {c.amount, c.origin, c.clockwise};
    Draw(quad);
    const std::pair<std::array<int, 2>, bool> probes[] = {{{44, 44}, c.keptTopRight},
                                                          {{20, 44}, c.keptTopLeft},
                                                          {{20, 20}, c.keptBottomLeft},
                                                          {{44, 20}, c.keptBottomRight}};
    for (const auto& [at, kept] : probes) {
      EXPECT_EQ(Pixel(at[0], at[1])[0], kept ? 255 : 0)
          << "origin " << c.origin << (c.clockwise ? " clockwise " : " counter-clockwise ") << c.amount
          << " at " << at[0] << "," << at[1];
    }
  }
}

TEST_F(GlUiTest, AGuiPassButtonIsDrawnWhereItStands) {
  GuiContext gui;
  std::string error;
  std::unique_ptr<GlImGui> imgui = GlImGui::Create(gui, std::string(kFontFolder) + "/DejaVuSans.ttf", error);
  ASSERT_TRUE(imgui) << error;
  GuiStyle style;
  style.background = {0, 1, 0, 1};
  style.hoverBackground = style.background;
  style.activeBackground = style.background;
  for (int frame = 0; frame < 2; ++frame) {
    imgui->NewFrame(1.0f, 1.0f);
    gui.BeginFrame(1.0f / 60.0f);
    Gui::Button({100, 10, 80, 30}, style, "Кнопка");
    gui.EndFrame();
    Clear();
    imgui->Render();
  }
  // Pixels from the top-left: the button covers x 100..180, y 10..40.
  EXPECT_EQ(Pixel(104, kHeight - 14)[1], 255);  // inside, clear of the caption
  EXPECT_EQ(Pixel(176, kHeight - 36)[1], 255);
  EXPECT_EQ(Pixel(96, kHeight - 25)[1], 0);   // left of it
  EXPECT_EQ(Pixel(140, kHeight - 44)[1], 0);  // below it
  // The caption's white letters (Cyrillic, from the DejaVu font) stand out of the green.
  int white = 0;
  for (int x = 110; x < 170; ++x) {
    for (int y = kHeight - 38; y < kHeight - 12; ++y) {
      const std::array<int, 3> p = Pixel(x, y);
      white += p[0] > 200 && p[2] > 200 ? 1 : 0;
    }
  }
  EXPECT_GT(white, 20);
}

}  // namespace shamble
