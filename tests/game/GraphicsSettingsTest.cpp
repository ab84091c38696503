/*
 * Checks how graphics choices travel between the preference store, the settings screen's toggles,
 * the scene's effect volume and the screen size. Components read the store and look for the volume
 * as they are created, so each test writes its preferences first, then makes the volume, then the
 * screen or starter. From then on, changing a toggle is what writes back. Screen, display, log and
 * frame rate are process-wide, which is why the fixture sets or restores them around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "platform/core/Log.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/Screen.h"
#include "platform/store/Preferences.h"
#include "platform/system/Program.h"
#include "platform/ui/Toggle.h"
#include "settings/PostProcessingToggles.h"
#include "settings/RenderResolutionManager.h"
#include "state/GameState.h"
#include "support/Need.h"

namespace shamble::test {

namespace {

// The order matches toggles 0 to 6 in MakeScreen, since tests pair key i with toggle i.
const std::vector<std::string> kEffectKeys = {
    "MotionBlurEnabled", "ColorAdjustmentsEnabled",    "VignetteEnabled",      "BloomEnabled",
    "FilmGrainEnabled",  "ChromaticAberrationEnabled", "LensDistortionEnabled"};

// Listing every stored name, instead of asking for known ones, also catches a key that should not
// have been written.
std::vector<std::string> StoredKeys() {
  std::vector<std::string> keys;
  const nlohmann::ordered_json stored = Preferences::ToJson();
  for (const auto& item : stored.items()) keys.push_back(item.key());
  return keys;
}

class GraphicsSettingsTest : public GameTest {
 protected:
  GraphicsSettingsTest() {
    Display::SetSize(1280, 720);
    Screen::Reset(1280, 720, false);
    // Tests look for messages anywhere in the log, so entries from earlier ones have to go.
    Log::Clear();
  }
  ~GraphicsSettingsTest() override {
    // A test's listener captures a local counter by reference, and Screen outlives the test, so
    // the listener must be gone before anything resizes the screen again.
    Screen::SetListener(nullptr);
    Program::SetTargetFrameRate(75);
  }

  // A volume whose profile holds the given effects (all seven when empty).
  PostProcessVolume& MakeVolume(std::vector<EffectKind> kinds = {}, bool withApplier = false) {
    // Because an empty list stands for all effects, this helper cannot make a profile with none.
    if (kinds.empty()) kinds.assign(std::begin(kAllEffects), std::end(kAllEffects));
    GameObject& object = Make("Volume", [&](GameObject& root) {
      PostProcessVolume& volume = root.Add<PostProcessVolume>();
      for (EffectKind kind : kinds) volume.profile.Add(kind);
      if (withApplier) root.Add<ApplyPostProcessingEffects>();
    });
    return Need<PostProcessVolume>(object);
  }
  // The screen with its eight toggles; `missing` (0 to 7) leaves that one out.
  PostProcessingToggles& MakeScreen(int missing = -1) {
    GameObject& object = Make("Settings", [&](GameObject& root) {
      std::vector<Ref<Toggle>> made;
      // All eight toggles are created even when one is to be missing; only the screen's reference
      // to it stays unset. The default of -1 matches no index, so every field is filled.
      for (int i = 0; i < 8; ++i) {
        GameObject& child = world().CreateObject("Toggle" + std::to_string(i));
        child.transform().SetParent(&root.transform());
        made.emplace_back(&child.Add<Toggle>());
      }
      auto& screen = root.Add<PostProcessingToggles>();
      // This order defines the toggle numbers used throughout the tests: 0 to 6 are the effects
      // and 7 is the resolution. ToggleOf repeats it, so the two lists must change together.
      Ref<Toggle>* fields[8] = {&screen.motionBlurToggle,     &screen.colorAdjustmentsToggle,
                                &screen.vignetteToggle,       &screen.bloomToggle,
                                &screen.filmGrainToggle,      &screen.chromaticAberrationToggle,
                                &screen.lensDistortionToggle, &screen.renderResolutionToggle};
      for (int i = 0; i < 8; ++i) {
        if (i != missing) *fields[i] = made[static_cast<size_t>(i)];
      }
    });
    return Need<PostProcessingToggles>(object);
  }
  // Goes through the screen's own references, so it must not be asked for the index that
  // MakeScreen left out, where there is no toggle to return.
  static Toggle& ToggleOf(PostProcessingToggles& screen, int i) {
    Ref<Toggle>* fields[8] = {&screen.motionBlurToggle,     &screen.colorAdjustmentsToggle,
                              &screen.vignetteToggle,       &screen.bloomToggle,
                              &screen.filmGrainToggle,      &screen.chromaticAberrationToggle,
                              &screen.lensDistortionToggle, &screen.renderResolutionToggle};
    return *fields[i]->Get();
  }
};

TEST_F(GraphicsSettingsTest, FreshInstallThroughTheSettingsScreenWritesAllEightKeysAndTheMarker) {
  // The volume has to exist before the screen, which looks for it on creation and does nothing
  // when it finds none.
  PostProcessVolume& volume = MakeVolume();
  PostProcessingToggles& screen = MakeScreen();
  std::vector<std::string> expected = kEffectKeys;
  expected.push_back("RenderResolutionHalf");
  expected.push_back("FirstRun");
  // Both lists are sorted because the order of writing is not part of what is checked.
  std::sort(expected.begin(), expected.end());
  std::vector<std::string> stored = StoredKeys();
  std::sort(stored.begin(), stored.end());
  EXPECT_EQ(stored, expected);
  // The fallback of 7 differs from the expected 0, so a missing key could not pass for a stored
  // zero.
  EXPECT_EQ(Preferences::ReadInt("RenderResolutionHalf", 7), 0);
  for (int i = 0; i < 7; ++i) {
    EXPECT_TRUE(ToggleOf(screen, i).isOn()) << i;
    EXPECT_TRUE(volume.profile.IsOn(kAllEffects[i])) << i;
  }
  EXPECT_FALSE(ToggleOf(screen, 7).isOn());
  EXPECT_EQ(Screen::width(), 1280);
}

TEST_F(GraphicsSettingsTest, FreshInstallThroughAPlaySceneLeavesTheResolutionKeyAbsent) {
  // The applier performs the first-run setup here: it writes the seven effect keys and the marker,
  // but has no say over the resolution.
  MakeVolume({}, true);
  std::vector<std::string> expected = kEffectKeys;
  expected.push_back("FirstRun");
  std::sort(expected.begin(), expected.end());
  std::vector<std::string> stored = StoredKeys();
  std::sort(stored.begin(), stored.end());
  EXPECT_EQ(stored, expected);

  // The settings screen afterwards reads it as off and writes nothing at its start.
  world().LoadSceneNow(1);
  // This volume has no applier, so whatever is written from here on could only come from the
  // settings screen. With the marker already stored, the screen writes no defaults.
  MakeVolume();
  PostProcessingToggles& screen = MakeScreen();
  EXPECT_FALSE(ToggleOf(screen, 7).isOn());
  EXPECT_FALSE(Preferences::Has("RenderResolutionHalf"));
}

TEST_F(GraphicsSettingsTest, AStoredTwoReadsAsOffAndOneChangeRewritesAllEight) {
  Preferences::WriteInt("FirstRun", 1);
  // Only a stored 1 means on, so 2 must show as off, while a key that is absent counts as on.
  Preferences::WriteInt("BloomEnabled", 2);
  Preferences::WriteInt("VignetteEnabled", 0);
  PostProcessVolume& volume = MakeVolume();
  PostProcessingToggles& screen = MakeScreen();
  EXPECT_FALSE(ToggleOf(screen, 3).isOn());
  EXPECT_FALSE(volume.profile.IsOn(EffectKind::Bloom));
  EXPECT_FALSE(ToggleOf(screen, 2).isOn());
  EXPECT_TRUE(ToggleOf(screen, 0).isOn());  // absent: on
  EXPECT_EQ(StoredKeys().size(), 3u);       // showing the stored state stores nothing

  ToggleOf(screen, 4).SetIsOn(false);  // film grain
  EXPECT_FALSE(volume.profile.IsOn(EffectKind::FilmGrain));
  // One change stores the state of all the toggles: film grain (4) was just switched off, vignette
  // (2) and bloom (3) were showing off, and the effects with no key until now are stored as 1. The
  // last entry is the resolution, which is off when absent.
  const int expected[8] = {1, 1, 0, 0, 0, 1, 1, 0};
  for (size_t i = 0; i < 7; ++i)
    EXPECT_EQ(Preferences::ReadInt(kEffectKeys[i], -1), expected[i]) << kEffectKeys[i];
  EXPECT_EQ(Preferences::ReadInt("RenderResolutionHalf", -1), expected[7]);
  EXPECT_EQ(Preferences::ReadInt("BloomEnabled", -1), 0);  // 2 became 0
}

TEST_F(GraphicsSettingsTest, AnEffectTheProfileLacksIsSkippedButItsKeyStillShownAndWritten) {
  Preferences::WriteInt("FirstRun", 1);
  Preferences::WriteInt("LensDistortionEnabled", 0);
  PostProcessVolume& volume = MakeVolume({EffectKind::Bloom});
  PostProcessingToggles& screen = MakeScreen();
  EXPECT_FALSE(ToggleOf(screen, 6).isOn());
  // The choice is stored even though there is no effect to switch, and the missing effect is not
  // added to the profile.
  ToggleOf(screen, 6).SetIsOn(true);
  EXPECT_EQ(Preferences::ReadInt("LensDistortionEnabled", -1), 1);
  EXPECT_EQ(volume.profile.Find(EffectKind::LensDistortion), nullptr);
  ToggleOf(screen, 3).SetIsOn(false);
  EXPECT_FALSE(volume.profile.IsOn(EffectKind::Bloom));
}

TEST_F(GraphicsSettingsTest, WithoutAVolumeTheScreenSaysSoAndDoesNothing) {
  PostProcessingToggles& screen = MakeScreen();
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Post Processing Volume not found in the scene!"));
  // Not even the first-run marker is stored, so a later scene that does have a volume still counts
  // as the first run.
  EXPECT_TRUE(StoredKeys().empty());
  ToggleOf(screen, 0).SetIsOn(true);
  EXPECT_TRUE(StoredKeys().empty());  // no handlers either

  Log::Clear();
  GameObject& bare = Make("Bare", [](GameObject& root) { root.Add<ApplyPostProcessingEffects>(); });
  (void)bare;
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Post Processing Volume not found!"));
  EXPECT_TRUE(StoredKeys().empty());
}

TEST_F(GraphicsSettingsTest, AToggleMissingFromTheScreenLeavesItsStoredKeyAlone) {
  Preferences::WriteInt("FirstRun", 1);
  Preferences::WriteInt("VignetteEnabled", 0);
  Preferences::WriteInt("RenderResolutionHalf", 1);
  PostProcessVolume& volume = MakeVolume();
  PostProcessingToggles& screen = MakeScreen(/*missing=*/2);
  EXPECT_FALSE(volume.profile.IsOn(EffectKind::Vignette));  // the stored choice still shows
  // Any change rewrites the keys of the toggles the screen has. Vignette has none here, so its 0
  // must survive instead of being replaced by a default.
  ToggleOf(screen, 0).SetIsOn(false);
  EXPECT_EQ(Preferences::ReadInt("VignetteEnabled", -1), 0);
  EXPECT_EQ(Preferences::ReadInt("RenderResolutionHalf", -1), 1);

  world().LoadSceneNow(1);
  // Written before the new volume and screen are made, since they read the store on creation.
  Preferences::WriteInt("VignetteEnabled", 1);
  MakeVolume();
  PostProcessingToggles& second = MakeScreen(/*missing=*/7);
  EXPECT_EQ(Screen::width(), 640);  // the stored half resolution is applied, not dropped
  // Writing the absent resolution toggle as off would lose the player's stored 1.
  ToggleOf(second, 1).SetIsOn(false);
  EXPECT_EQ(Preferences::ReadInt("RenderResolutionHalf", -1), 1);
}

TEST_F(GraphicsSettingsTest, PlayScenesApplyTheStoredEffectsButNotTheResolution) {
  Preferences::WriteInt("FirstRun", 1);
  Preferences::WriteInt("MotionBlurEnabled", 0);
  Preferences::WriteInt("ChromaticAberrationEnabled", 2);
  Preferences::WriteInt("RenderResolutionHalf", 1);
  PostProcessVolume& volume = MakeVolume({}, true);
  for (EffectKind kind : kAllEffects) {
    const bool off = kind == EffectKind::MotionBlur || kind == EffectKind::ChromaticAberration;
    EXPECT_EQ(volume.profile.IsOn(kind), !off) << static_cast<int>(kind);
  }
  EXPECT_EQ(Screen::width(), 1280);
  // The marker is present, so the four keys written above stay the only ones; effects without a
  // key are shown as on but not stored.
  EXPECT_EQ(StoredKeys().size(), 4u);
}

TEST_F(GraphicsSettingsTest, TheResolutionToggleHalvesTheDisplayAndRestoresIt) {
  MakeVolume();
  PostProcessingToggles& screen = MakeScreen();
  ToggleOf(screen, 7).SetIsOn(true);
  EXPECT_EQ(Preferences::ReadInt("RenderResolutionHalf", -1), 1);
  EXPECT_EQ(Screen::width(), 640);
  EXPECT_EQ(Screen::height(), 360);
  EXPECT_TRUE(Game().renderResolution.isHalfResolution);
  // Switching back must restore the full 1280 and store 0, rather than remove the key.
  ToggleOf(screen, 7).SetIsOn(false);
  EXPECT_EQ(Screen::width(), 1280);
  EXPECT_EQ(Preferences::ReadInt("RenderResolutionHalf", -1), 0);
}

TEST_F(GraphicsSettingsTest, HalfResolutionOfATallPhoneAndBackReadsTheDisplayAnew) {
  Display::SetSize(1080, 2341);
  Screen::Reset(1080, 2341, true);
  int changes = 0;
  // Counts the actual size changes, so a request for the current state can be told from one that
  // resizes.
  Screen::SetListener([&] { ++changes; });

  RenderResolutionManager::SetRenderResolution(false);  // at start: already full
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(Screen::width(), 1080);

  RenderResolutionManager::SetRenderResolution(true);
  EXPECT_EQ(Screen::width(), 540);
  // Half of 2341 is 1170.5, and the fraction is dropped.
  EXPECT_EQ(Screen::height(), 1170);
  EXPECT_TRUE(Screen::fullScreen());
  // Asking for half twice must not halve again to 270; the counter stays at 1.
  RenderResolutionManager::SetRenderResolution(true);
  EXPECT_EQ(changes, 1);

  Display::SetSize(1170, 2532);  // the display changed meanwhile (another window, a rotation)
  // Full size is taken from the display at this moment. Doubling the halved 540 x 1170 would give
  // 1080 x 2340, wrong for the new display and one row short even for the old one.
  RenderResolutionManager::SetRenderResolution(false);
  EXPECT_EQ(Screen::width(), 1170);
  EXPECT_EQ(Screen::height(), 2532);
  EXPECT_EQ(changes, 2);
}

TEST_F(GraphicsSettingsTest, SceneStartersApplyTheStoredResolutionAndTheFrameRate) {
  // Starting from 0 makes sure that the 75 checked below was set by the starter and not left over.
  Program::SetTargetFrameRate(0);
  Preferences::WriteInt("RenderResolutionHalf", 1);
  Make("Starters", [](GameObject& root) {
    root.Add<RenderResolutionPersistence>();
    root.Add<LimitFps>();
  });
  EXPECT_EQ(Screen::width(), 640);
  EXPECT_EQ(Program::targetFrameRate(), 75);

  Preferences::WriteInt("RenderResolutionHalf", 2);  // anything but 1 is full
  // The screen is still at 640 from the first starter, so the stored 2 has to bring it back to
  // full size, not merely leave it alone.
  Make("Again", [](GameObject& root) { root.Add<RenderResolutionPersistence>(); });
  EXPECT_EQ(Screen::width(), 1280);
}

}  // namespace
}  // namespace shamble::test
