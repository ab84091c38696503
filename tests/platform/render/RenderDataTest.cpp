/*
 * Checks that scene text turns into render components with the expected field values, that bad
 * fields are reported with file and place, and that a profile is written back as read. The fixture
 * wraps each test's objects in a scene file inside a temporary folder and loads it into a world
 * through the registered types. The tests then look components up by object name or by type. The
 * last test needs no scene: it works on the static display, screen and input sizes.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/data/SceneFile.h"
#include "platform/data/TemplateLibrary.h"
#include "platform/data/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/render/Light2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/store/Files.h"
#include "support/Need.h"
#include "support/TempFolder.h"

namespace shamble {

using test::Need;

namespace {

class RenderDataTest : public ::testing::Test {
 protected:
  RenderDataTest() {
    // The log is static, so entries from earlier tests would otherwise show up in LastLog and
    // Log::Contains.
    Log::Clear();
    RegisterRenderTypes(types);
  }
  // Loads a scene of the given objects; false with the log's last line when it does not load.
  bool Load(const std::string& objects) {
    // The objects go between the array brackets as they are, so several of them need commas
    // between them. The file name matters too: the test of broken fields looks for it in the
    // errors.
    const std::string path = dir / "scenes/Lights.json";
    EXPECT_TRUE(WriteFileAtomic(path, "{\"version\": 1, \"objects\": [" + objects + "]}", nullptr));
    return world.LoadSceneNow(world.scenes().Add("Lights", SceneFileLoader(path, library)));
  }
  std::string LastLog() const { return Log::Entries().empty() ? "" : Log::Entries().back().text; }

  // Members are built in this order, and the library's initializer uses both the registry and the
  // folder, so those two must stay above it.
  TypeRegistry types;
  TempFolder dir;
  TemplateLibrary library{types, dir / "templates"};
  World world;
};

TEST_F(RenderDataTest, LightsParticlesAndAVolumeLoadWithTheirFields) {
  ASSERT_TRUE(Load(R"(
    {"name": "Ambient", "components": [{"type": "Light2D", "kind": "Global", "intensity": 0.1}]},
    {"name": "Flashlight", "components": [{"type": "Light2D", "kind": "Cone", "color": "#FFF0C0",
      "range": 7, "innerAngle": 20, "outerAngle": 40, "enabled": false}]},
    {"name": "Flash", "components": [{"type": "ParticleSystem", "playOnAwake": false, "looping": false,
      "bursts": [{"time": 0, "count": 15}, {"count": 3, "time": 0.1}], "startColor": "#FFEE0073",
      "startLifetime": [0.05, 0.1], "simulationSpace": "World", "additive": true, "lit": false}]},
    {"name": "Marker", "components": [{"type": "Sprite", "lit": false}]},
    {"name": "Volume", "components": [{"type": "PostProcessVolume", "profile": {
      "vignette": {"intensity": 0.6}, "bloom": {}, "lensDistortion": {"active": false}}}]})"))
      << LastLog();
  const Light2D& cone = Need<Light2D>(world.Find("Flashlight"));
  EXPECT_EQ(cone.kind, LightKind::Cone);
  EXPECT_FALSE(cone.enabled());  // switched off until a trigger turns it on
  EXPECT_EQ(cone.range, 7.0f);
  EXPECT_EQ(cone.outerAngle, 40.0f);
  EXPECT_NEAR(Need<Light2D>(world.Find("Ambient")).Radiance().g, 0.1f, 1e-6f);

  const ParticleSystem& flash = Need<ParticleSystem>(world.Find("Flash"));
  ASSERT_EQ(flash.bursts.size(), 2u);
  // This burst gives its count before its time in the text, so the check also shows that key order
  // does not matter.
  EXPECT_EQ(flash.bursts[1].count, 3);
  EXPECT_FLOAT_EQ(flash.bursts[1].time, 0.1f);
  // The last two of the eight hex digits are alpha: 0x73 is 115, and 115 / 255 is about 0.451.
  EXPECT_NEAR(flash.startColor.a, 0x73 / 255.0f, 1e-6f);
  EXPECT_EQ(flash.simulationSpace, SimulationSpace::World);
  EXPECT_FALSE(flash.isEmitting());
  EXPECT_FALSE(Need<Sprite>(world.Find("Marker")).lit);

  PostProcessVolume& volume = *world.FindFirst<PostProcessVolume>();
  EXPECT_EQ(PostProcessVolume::Current(world), &volume);
  PostProcessProfile& profile = volume.profile;
  ASSERT_NE(profile.TryGet<Vignette>(), nullptr);
  EXPECT_FLOAT_EQ(profile.TryGet<Vignette>()->intensity, 0.6f);
  // The text leaves smoothness out, so it must equal that of a freshly built Vignette.
  EXPECT_FLOAT_EQ(profile.TryGet<Vignette>()->smoothness, Vignette{}.smoothness);
  // An empty object is enough to switch an effect on; one with active set to false stays in the
  // profile, found but off.
  EXPECT_TRUE(profile.IsOn(EffectKind::Bloom));
  EXPECT_NE(profile.Find(EffectKind::LensDistortion), nullptr);
  EXPECT_FALSE(profile.IsOn(EffectKind::LensDistortion));
  EXPECT_EQ(profile.Find(EffectKind::FilmGrain), nullptr);  // not in the profile
  EXPECT_EQ(profile.TryGet<MotionBlur>(), nullptr);

  // The settings screen switches effects by kind.
  for (EffectKind kind : kAllEffects) profile.Add(kind).active = false;
  // This covers effects the scene never named as well: Add had to create those before they could
  // be switched off.
  for (EffectKind kind : kAllEffects) EXPECT_FALSE(profile.IsOn(kind));
  EXPECT_FLOAT_EQ(profile.TryGet<Vignette>()->intensity, 0.6f);  // Add keeps what is there
  EXPECT_FLOAT_EQ(profile.TryGet<FilmGrain>()->intensity, FilmGrain{}.intensity);
}

TEST_F(RenderDataTest, BrokenFieldsNameTheFileAndThePlace) {
  // Each case pairs one faulty object with text the error must contain, mostly the path down to
  // the bad member.
  const struct {
    const char* objects;
    const char* fragment;
  } cases[] = {
      {R"({"name": "V", "components": [{"type": "PostProcessVolume", "profile": {"blur": {}}}]})",
       "components[0].profile.blur: unknown effect"},
      {R"({"name": "V", "components": [{"type": "PostProcessVolume", "profile": {"bloom": {"glow": 1}}}]})",
       "profile.bloom.glow: unknown member"},
      {R"({"name": "V", "components": [{"type": "PostProcessVolume", "profile": {"vignette": {"intensity": "x"}}}]})",
       "profile.vignette.intensity: expected a number"},
      {R"({"name": "P", "components": [{"type": "ParticleSystem", "bursts": [{"count": 1.5}]}]})",
       "bursts[0].count"},
      {R"({"name": "L", "components": [{"type": "Light2D", "kind": "Spot"}]})", "kind"},
  };
  for (const auto& c : cases) {
    // Without this, an error left by the previous case could satisfy the checks of this one.
    Log::Clear();
    EXPECT_FALSE(Load(c.objects)) << c.objects;
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Lights.json")) << LastLog();
    EXPECT_TRUE(Log::Contains(LogLevel::Error, c.fragment)) << LastLog();
  }
}

TEST_F(RenderDataTest, ThDumpWritesTheProfileBackAsItWasRead) {
  ASSERT_TRUE(Load(R"({"name": "Volume", "components": [{"type": "PostProcessVolume",
      "profile": {"filmGrain": {"intensity": 0.5}}}]})"))
      << LastLog();
  const Component& volume = *world.FindFirst<PostProcessVolume>();
  const OrderedJson written = types.TypeOf(volume)->FindField("profile")->Write(volume);
  ASSERT_TRUE(written.contains("filmGrain")) << written.dump();
  // Effects absent from the profile are not written out as defaults; active does appear, although
  // the text read did not give it.
  EXPECT_EQ(written.size(), 1u);
  EXPECT_EQ(written["filmGrain"]["active"], true);
  EXPECT_EQ(written["filmGrain"]["intensity"], 0.5);
}

TEST(ScreenTest, HalfTheDisplayKeepsTheFullScreenFlagAndTheInputsScreen) {
  // The odd height shows the rounding: 2341 / 2 is 1170 in integer division.
  Display::SetSize(1080, 2341);
  Screen::Reset(1080, 2341, true);
  int changes = 0;
  // Set after Reset, so the count starts with the SetResolution call below.
  Screen::SetListener([&changes] { ++changes; });
  Screen::SetResolution(Display::width() / 2, Display::height() / 2, Screen::fullScreen());
  EXPECT_EQ(Screen::width(), 540);
  EXPECT_EQ(Screen::height(), 1170);
  EXPECT_TRUE(Screen::fullScreen());
  // Touches and the UI stay in the window's pixels: a lower resolution never enlarges the HUD.
  EXPECT_EQ(Input::ScreenWidth(), 1080);
  EXPECT_EQ(Input::ScreenHeight(), 2341);
  Screen::SetWindowSize(1170, 2532);
  EXPECT_EQ(Input::ScreenWidth(), 1170);
  EXPECT_EQ(Input::ScreenHeight(), 2532);
  EXPECT_EQ(Screen::width(), 540);
  EXPECT_EQ(Display::width(), 1080);  // the display itself stays as it is
  // One notification in total for the new resolution and the new window size together.
  EXPECT_EQ(changes, 1);
  // Zero and negative sizes are raised to 1 on each axis.
  Screen::SetResolution(0, -5, false);
  EXPECT_EQ(Screen::width(), 1);
  EXPECT_EQ(Screen::height(), 1);
  // The listener holds a reference to the local counter, so it has to be gone before this test
  // returns.
  Screen::SetListener(nullptr);
  Screen::Reset(1280, 720, false);
  Input::Reset();
}

}  // namespace

}  // namespace shamble
