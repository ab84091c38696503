#include <gtest/gtest.h>

#include <epoxy/gl.h>
#include <algorithm>
#include <cstdlib>

#include "platform/render/Camera.h"
#include "platform/render/Light2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/TextMesh.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/window/GlTestWindow.h"
#include "platform/window/Window.h"
#include "support/EngineFixture.h"
#include "support/Need.h"
#include "support/Particles.h"

namespace shamble {

using test::Need;

namespace {

// The view is two units wide, so a world coordinate w falls on pixel 64 + 64w: 0.5 is at 96 and
// -0.5 at 32.
constexpr int kSize = 128;

struct Rgb {
  int r, g, b;
  // White gives 765, which is the scale for the brightness limits in the tests.
  int Sum() const { return r + g + b; }
};

// The screen effects and the lights on a fixed scene in a real window (an X display: the tests
// run under Xvfb). The view shows world x and y from -1 to 1, 64 pixels a unit.
class GlEffectsTest : public test::EngineTest {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    std::string error;
    ASSERT_TRUE(test::OpenGlTestWindow(kSize, kSize, true, window, catalog, renderer, error)) << error;
  }
  Camera& AddCamera(Color background) { return test::AddTestCamera(world(), background, /*isMain=*/true); }
  // A plain rectangle, `w` x `h` world units, centred at (x, y).
  Sprite& AddBox(float x, float y, float w, float h, Color color) {
    GameObject& o = world().CreateObject("Box");
    o.transform().SetPosition({x, y, 0});
    o.transform().SetLocalScale({w / 0.1f, h / 0.1f, 1});  // the white sprite is 0.1 units
    Sprite& s = o.Add<Sprite>();
    s.sprite = {"white"};
    s.color = color;
    return s;
  }
  // A volume holding only `kind`, with its defaults, switched on.
  PostProcessProfile& VolumeWith(EffectKind kind) {
    PostProcessVolume& volume = world().CreateObject("Volume").Add<PostProcessVolume>();
    volume.profile.Add(kind);
    return volume.profile;
  }
  std::vector<unsigned char> Frame() {
    renderer->Render(world());
    std::vector<unsigned char> pixels(kSize * kSize * 4);
    glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  }
  static Rgb At(const std::vector<unsigned char>& pixels, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }
  // The row where column x is brightest.
  static int BrightestRow(const std::vector<unsigned char>& pixels, int x) {
    int best = 0;
    for (int y = 0; y < kSize; ++y) {
      if (At(pixels, x, y).Sum() > At(pixels, x, best).Sum()) best = y;
    }
    return best;
  }

  // Members are destroyed in reverse order, so the renderer goes first, while the window whose
  // context it draws with still exists.
  std::unique_ptr<Window> window;
  SpriteCatalog catalog;
  std::unique_ptr<GlRenderer> renderer;
};

TEST_F(GlEffectsTest, VignetteDarkensTheCornersAndNotTheCentre) {
  AddCamera({0.6f, 0.6f, 0.6f, 1});
  const std::vector<unsigned char> plain = Frame();
  VolumeWith(EffectKind::Vignette);
  const std::vector<unsigned char> shaded = Frame();
  EXPECT_NEAR(At(shaded, 64, 64).r, At(plain, 64, 64).r, 2);
  // One pixel in from each corner. The grey is 0.6 * 255 = 153, so the corners have to fall below
  // 93.
  for (const auto& [x, y] : {std::pair{1, 1}, {126, 1}, {1, 126}, {126, 126}}) {
    EXPECT_LT(At(shaded, x, y).r, At(plain, x, y).r - 60) << x << "," << y;
  }
}

TEST_F(GlEffectsTest, LensDistortionBendsAStraightLine) {
  AddCamera({0, 0, 0, 1});
  // Four units wide in a view of two, so the line's ends stay out of sight even after bending. Its
  // middle lies near row 102.
  AddBox(0.0f, 0.6f, 4.0f, 0.06f, {1, 1, 1, 1});  // a level line across the upper part
  const std::vector<unsigned char> plain = Frame();
  EXPECT_NEAR(BrightestRow(plain, 64), BrightestRow(plain, 8), 1);
  VolumeWith(EffectKind::LensDistortion);
  const std::vector<unsigned char> bent = Frame();
  // A barrel pulls the line's ends towards the middle row: it bows.
  EXPECT_GE(BrightestRow(bent, 64) - BrightestRow(bent, 8), 3)
      << BrightestRow(bent, 64) << " " << BrightestRow(bent, 8);
}

TEST_F(GlEffectsTest, ChromaticAberrationSplitsAWhiteEdgeIntoColours) {
  AddCamera({0, 0, 0, 1});
  AddBox(0.0f, 0.0f, 1.5f, 1.5f, {1, 1, 1, 1});
  // On black and white alone red equals blue in each pixel. Where an effect shifts the channels
  // apart, pixels at the box's edges have one without the other, and the largest gap along the
  // middle row measures it.
  auto widestSplit = [](const std::vector<unsigned char>& pixels) {
    int split = 0;
    for (int x = 0; x < kSize; ++x)
      split = std::max(split, std::abs(At(pixels, x, 64).r - At(pixels, x, 64).b));
    return split;
  };
  EXPECT_LE(widestSplit(Frame()), 2);
  VolumeWith(EffectKind::ChromaticAberration);
  EXPECT_GE(widestSplit(Frame()), 100);
}

TEST_F(GlEffectsTest, BloomBrightensTheSurroundingsOfABrightSprite) {
  AddCamera({0, 0, 0, 1});
  AddBox(0.0f, 0.0f, 0.3f, 0.3f, {1, 1, 1, 1});  // pixels 54 to 73
  const std::vector<unsigned char> plain = Frame();
  VolumeWith(EffectKind::Bloom);
  const std::vector<unsigned char> glowing = Frame();
  // Both columns lie about six pixels outside the box, one on each side, so light found there can
  // only have spread from it.
  for (int x : {48, 80}) {
    EXPECT_LE(At(plain, x, 64).Sum(), 3);
    EXPECT_GE(At(glowing, x, 64).Sum(), 60) << x;
  }
  EXPECT_LE(At(glowing, 2, 2).Sum(), At(glowing, 48, 64).Sum() / 4);  // it fades with distance
}

TEST_F(GlEffectsTest, FilmGrainAddsNoiseThatDiffersBetweenFrames) {
  AddCamera({0.3f, 0.3f, 0.3f, 1});
  const std::vector<unsigned char> plain = Frame();
  VolumeWith(EffectKind::FilmGrain);
  const std::vector<unsigned char> first = Frame();
  // Nothing in the scene changes between these two frames, so a difference can come only from the
  // grain.
  const std::vector<unsigned char> second = Frame();
  int noisy = 0, changed = 0;
  // A step of four compares the red channel only. The bytes are promoted to int before the
  // subtraction, so a darker pixel gives a negative number and does not wrap.
  for (size_t i = 0; i < plain.size(); i += 4) {
    if (std::abs(first[i] - plain[i]) > 4) ++noisy;
    if (std::abs(first[i] - second[i]) > 4) ++changed;
  }
  EXPECT_GT(noisy, kSize * kSize / 4);
  EXPECT_GT(changed, kSize * kSize / 4);
}

TEST_F(GlEffectsTest, MotionBlurSmearsAMovingSprite) {
  for (bool blur : {false, true}) {
    // Starts each round with a fresh engine and an empty world, while the window and renderer
    // stay. References into the previous world are dead from here on.
    test::EngineTest::TearDown();
    engine = std::make_unique<Engine>();
    AddCamera({0, 0, 0, 1});
    Sprite& box = AddBox(-0.5f, 0.0f, 0.4f, 0.4f, {1, 1, 1, 1});
    if (blur) VolumeWith(EffectKind::MotionBlur);
    // Two frames show the box at pixel 32 before it jumps to 96, which gives the blur a past to
    // smear from.
    Frame();
    Frame();
    box.transform().SetPosition({0.5f, 0.0f, 0.0f});
    const std::vector<unsigned char> moved = Frame();
    // With blur the light is shared between the new place and the trail, so much less of it is
    // required here.
    EXPECT_GE(At(moved, 96, 64).r, blur ? 90 : 250);  // where it is now
    if (blur) {
      EXPECT_GE(At(moved, 32, 64).r, 60);  // a trail where it was
    } else {
      EXPECT_LE(At(moved, 32, 64).r, 2);
    }
  }
}

TEST_F(GlEffectsTest, MotionBlurLeavesAMovingWorldTextSharpAndTrailFree) {
  // The brightest red in the columns [x0, x1) of the picture.
  auto brightest = [](const std::vector<unsigned char>& pixels, int x0, int x1) {
    int best = 0;
    for (int y = 0; y < kSize; ++y) {
      for (int x = x0; x < x1; ++x) best = std::max(best, At(pixels, x, y).r);
    }
    return best;
  };
  for (bool blur : {false, true}) {
    test::EngineTest::TearDown();
    engine = std::make_unique<Engine>();
    AddCamera({0, 0, 0, 1});
    GameObject& label = world().CreateObject("Label");
    label.transform().SetPosition({-0.5f, 0.0f, 0.0f});
    TextMesh& text = label.Add<TextMesh>();
    text.text = "MM";
    text.fontSize = 5;
    text.anchor = TextAnchor::MiddleCenter;
    text.color = {1, 1, 1, 1};
    if (blur) VolumeWith(EffectKind::MotionBlur);
    EXPECT_GE(brightest(Frame(), 0, 64), 250) << "blur " << blur;
    Frame();
    label.transform().SetPosition({0.5f, 0.0f, 0.0f});
    const std::vector<unsigned char> moved = Frame();
    EXPECT_GE(brightest(moved, 64, kSize), 250) << "blur " << blur;  // sharp where it is now
    EXPECT_LE(brightest(moved, 0, 64), 2) << "blur " << blur;        // no trail where it was
  }
}

TEST_F(GlEffectsTest, ColorAdjustmentsShiftAKnownColour) {
  AddCamera({0.2f, 0.4f, 0.6f, 1});
  const Rgb plain = At(Frame(), 64, 64);
  // 0.6 * 255 = 153: the background colour reaches the screen as given.
  EXPECT_NEAR(plain.b, 153, 2);
  PostProcessProfile& profile = VolumeWith(EffectKind::ColorAdjustments);
  const Rgb adjusted = At(Frame(), 64, 64);
  // More contrast and saturation: the blue channel rises, the red one falls.
  EXPECT_GE(adjusted.b, plain.b + 15);
  EXPECT_LE(adjusted.r, plain.r - 15);
  profile.colorAdjustments->saturation = -100.0f;  // grey
  const Rgb grey = At(Frame(), 64, 64);
  EXPECT_NEAR(grey.r, grey.b, 2);
  // The adjustment keeps its settings in the profile but must no longer affect the picture, not
  // even the saturation just set.
  profile.colorAdjustments->active = false;
  EXPECT_NEAR(At(Frame(), 64, 64).b, plain.b, 1);
}

// Without an effect on, the view is drawn straight to the screen; with one that changes nothing
// (colour adjustments at their neutral values) it goes through the picture and the last pass.
// Both give the same pixels, lights and unlit sprites included.
TEST_F(GlEffectsTest, TheViewDrawnStraightToTheScreenMatchesTheOneThroughThePicture) {
  AddCamera({0.1f, 0.2f, 0.3f, 1});
  AddBox(0.0f, 0.0f, 1.2f, 1.2f, {0.9f, 0.5f, 0.2f, 1});
  AddBox(0.3f, 0.3f, 0.6f, 0.6f, {0.2f, 0.8f, 0.4f, 0.5f});
  AddBox(-0.6f, -0.6f, 0.3f, 0.3f, {1, 1, 1, 1}).lit = false;
  GameObject& lamp = world().CreateObject("Lamp");
  lamp.transform().SetPosition({0.2f, 0.1f, 0.0f});
  Light2D& light = lamp.Add<Light2D>();
  light.kind = LightKind::Point;
  light.range = 1.0f;
  world().CreateObject("Ambient").Add<Light2D>().kind = LightKind::Global;
  Need<Light2D>(world().Find("Ambient")).intensity = 0.3f;
  const std::vector<unsigned char> straight = Frame();
  ColorAdjustments& neutral = *VolumeWith(EffectKind::ColorAdjustments).colorAdjustments;
  neutral.contrast = 0.0f;
  neutral.saturation = 0.0f;
  const std::vector<unsigned char> through = Frame();
  int worst = 0;
  for (size_t i = 0; i < straight.size(); i += 4) {
    for (size_t c = 0; c < 3; ++c) worst = std::max(worst, std::abs(straight[i + c] - through[i + c]));
  }
  EXPECT_LE(worst, 1);
  EXPECT_GE(At(straight, 24, 24).Sum(), 760);                          // the unlit box, at full brightness
  EXPECT_LT(At(straight, 100, 20).Sum(), At(straight, 76, 70).Sum());  // the lamp lights its part
}

TEST_F(GlEffectsTest, AConeLightInTheDarkLightsOnlyWhatIsInsideTheCone) {
  AddCamera({0, 0, 0, 1});
  AddBox(0.0f, 0.0f, 2.0f, 2.0f, {1, 1, 1, 1});  // a white floor over the whole view
  Sprite& marker = AddBox(-0.75f, -0.75f, 0.2f, 0.2f, {0, 1, 0, 1});
  marker.lit = false;
  const std::vector<unsigned char> bright = Frame();
  EXPECT_GE(At(bright, 40, 64).Sum(), 760);  // no lights: full brightness

  GameObject& ambient = world().CreateObject("Ambient");
  ambient.Add<Light2D>().kind = LightKind::Global;
  Need<Light2D>(ambient).intensity = 0.05f;
  GameObject& torch = world().CreateObject("Flashlight");
  torch.transform().SetPosition({-0.9f, 0.0f, 0.0f});  // pointing along +x
  Light2D& cone = torch.Add<Light2D>();
  cone.kind = LightKind::Cone;
  cone.range = 1.8f;
  cone.innerAngle = 30.0f;
  cone.outerAngle = 40.0f;
  const std::vector<unsigned char> lit = Frame();
  EXPECT_GE(At(lit, 40, 64).r, 100);       // 0.6 units ahead, on the axis
  EXPECT_LE(At(lit, 40, 100).r, 20);       // beside the cone (an angle of 53 degrees)
  EXPECT_LE(At(lit, 124, 64).r, 20);       // beyond the range
  EXPECT_NEAR(At(lit, 100, 20).r, 13, 4);  // elsewhere the ambient level: 0.05
  EXPECT_GE(At(lit, 16, 16).g, 250);       // the unlit marker stays bright
  cone.SetEnabled(false);                  // the flashlight switched off
  EXPECT_LE(At(Frame(), 40, 64).r, 20);
}

TEST_F(GlEffectsTest, GlowingParticlesShowInTheDarkAndTheMinimapCameraSwitchesOff) {
  AddCamera({0, 0, 0, 1});
  world().CreateObject("Dark").Add<Light2D>().kind = LightKind::Global;
  Need<Light2D>(world().Find("Dark")).intensity = 0.0f;
  test::AddParticleSimulation(*engine);
  ParticleSystem& flash = world().CreateObject("Flash").Add<ParticleSystem>();
  flash.rateOverTime = 0.0f;
  flash.startSpeed = {0.0f, 0.0f};
  flash.startSize = {0.5f, 0.5f};
  flash.startColor = {1.0f, 0.9f, 0.2f, 1.0f};
  flash.additive = true;
  flash.bursts = {{0.0f, 3}};
  Frames(1);
  ASSERT_EQ(flash.particleCount(), 3);
  const Rgb glow = At(Frame(), 64, 64);
  EXPECT_GE(glow.r, 200);
  EXPECT_LT(glow.b, glow.r);

  GameObject& minimap = world().CreateObject("Minimap");
  minimap.transform().SetPosition({0, 0, -10});
  Camera& corner = minimap.Add<Camera>();
  corner.projection = Projection::Orthographic;
  corner.viewportPosition = {0.75f, 0.75f};
  corner.viewportSize = {0.25f, 0.25f};
  corner.backgroundColor = {0, 0, 1, 1};
  corner.depth = 1;
  EXPECT_GE(At(Frame(), 120, 120).b, 250);
  corner.SetEnabled(false);
  EXPECT_LE(At(Frame(), 120, 120).b, 2);
}

TEST_F(GlEffectsTest, HalfTheRenderScaleDrawsTheSameSceneOnFewerPixels) {
  AddCamera({0, 0, 0, 1});
  AddBox(0.5f, 0.0f, 0.5f, 0.5f, {1, 0, 0, 1});
  renderer->SetRenderScale(0.5f);
  // Only the internal picture shrinks, to 64 pixels. Frame still reads the full window, so the
  // result must have been stretched back, with the box around pixel 96 as before.
  EXPECT_EQ(renderer->renderWidth(), kSize / 2);
  const std::vector<unsigned char> half = Frame();
  EXPECT_GE(At(half, 96, 64).r, 250);
  EXPECT_LE(At(half, 32, 64).r, 2);
}

}  // namespace

}  // namespace shamble
