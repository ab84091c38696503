/*
 * Checks the HUD's small components against the engine: the toggle on C for canvas and minimap,
 * and the ones that size hints, labels and the joystick image. The toggle tests send key presses
 * through a queued input source. The sizing tests set the screen or the player's position first,
 * build an object and then read the size its component wrote. The last test covers components
 * whose widget is absent.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "GameFixture.h"
#include "hud/HUDToggle.h"
#include "hud/JSize.h"
#include "hud/TEXTS.h"
#include "hud/TextSize.h"
#include "platform/core/Log.h"
#include "platform/input/InputSource.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectFrame.h"
#include "state/GameState.h"
#include "state/MainMenuState.h"
#include "support/Need.h"

namespace shamble::test {

namespace {

class HudControlsTest : public GameTest {
 protected:
  HudControlsTest() {
    engine->SetInputSource(&keys);
    Log::Clear();  // the fixture's own set-up lines
  }

  // A press of C in the next frame, held for `heldFrames` frames, then let go.
  void PressC(int heldFrames = 1) {
    // The key stays down through the frames that follow, and the release gets a frame of its own.
    // Without that frame the next PressC would look like the same press going on.
    keys.queue.push_back([](InputState& s) { s.PressKey(Key::C); });
    Frames(heldFrames);
    keys.queue.push_back([](InputState& s) { s.ReleaseKey(Key::C); });
    Frames(1);
  }

  NextFrameInput keys;
};

}  // namespace

TEST_F(HudControlsTest, CHidesAndShowsTheHudAndTheMinimapOncePerPress) {
  Canvas* canvas = nullptr;
  Camera* minimap = nullptr;
  Make("HUD", [&](GameObject& root) {
    canvas = &root.Add<Canvas>();
    minimap = &world().CreateObject("Minimap", &root.transform()).Add<Camera>();
    HUDToggle& toggle = root.Add<HUDToggle>();
    toggle.hudCanvas = canvas;
    toggle.minimapCamera = minimap;
  });
  PressC(5);  // held: still one toggle
  EXPECT_FALSE(canvas->enabled());
  EXPECT_FALSE(minimap->enabled());
  PressC();
  EXPECT_TRUE(canvas->enabled());
  EXPECT_TRUE(minimap->enabled());
}

TEST_F(HudControlsTest, WithoutAMinimapCOnlyTogglesTheCanvas) {
  Canvas* canvas = nullptr;
  Make("HUD", [&](GameObject& root) {
    canvas = &root.Add<Canvas>();
    // The minimap camera is left unset, so the toggle has to work with the canvas alone.
    root.Add<HUDToggle>().hudCanvas = canvas;
  });
  PressC();
  EXPECT_FALSE(canvas->enabled());
  PressC();
  EXPECT_TRUE(canvas->enabled());
  EXPECT_FALSE(Log::Contains(LogLevel::Error, ""));
}

TEST_F(GameTest, AHintGrowsAsThePlayerComesNear) {
  const struct {
    Vector3 text;
    Vector2 player;
    float size;
  } cases[] = {
      {{0.5f, 0, 0}, {0, 0}, 0.1f},   {{0, 1.35f, 0}, {0, 0}, 0.05f},
      {{2, 0, 0}, {0, 0}, 0.0f},      {{0, 1.8f, 0}, {0, 0}, 0.0f},  // at vis_dist itself: hidden
      {{0.9f, 0, 0}, {0, 0}, 0.1f},    // half of vis_dist: still full, where the fade begins
      {{3, 4.5f, 0}, {3, 4}, 0.1f},    // measured from the player, wherever it is
      {{0, 0, 1.35f}, {0, 0}, 0.05f},  // the text's own z counts; the player is on the plane
  };
  for (const auto& c : cases) {
    GameObject& hint = Make("Hint", [](GameObject& root) {
      root.Add<TextMesh>();
      root.Add<TEXTS>();
    });
    // Text and player are both placed before the one frame in which the hint takes its size from
    // their distance.
    hint.transform().SetPosition(c.text);
    ThePlayer().Player_Pos = c.player;
    Frames(1);
    EXPECT_NEAR(Need<TextMesh>(hint).characterSize, c.size, 1e-6f)
        << c.text.x << ", " << c.text.y << ", " << c.text.z;
    world().Destroy(&hint);
  }
}

// The width is divided by 100 without its remainder and then multiplied by Size. So 1920 gives 19
// * 3 = 57, 1999 gives the same 57, and 99 gives 0. The label's own 14 is replaced.
TEST_F(GameTest, TextSizeScalesTheFontWithWholeHundredsOfPixels) {
  const struct {
    int width;
    int fontSize;
  } cases[] = {{1920, 57}, {1080, 30}, {1999, 57}, {99, 0}};
  for (const auto& c : cases) {
    // Has to come before Make: no frame runs before the font is read, so the component sizes it
    // while the object is being made.
    Input::SetScreenSize(c.width, 720);
    GameObject& text = Make("Text", [](GameObject& root) {
      root.Add<Label>().fontSize = 14;
      root.Add<TextSize>().Size = 3;
    });
    EXPECT_EQ(Need<Label>(text).fontSize, c.fontSize) << c.width;
  }
}

// The zone is joystickSize of the width and one and a half times that share of the height. With
// 0.3, a 1920 by 1080 screen gives 576 by 486 pixels, and 720 by 1280 gives 216 by 576.
TEST_F(GameTest, TheJoystickImageCoversTheJoystickZone) {
  Game().mainMenu.joystickSize = 0.3f;
  const struct { int width, height; } screens[] = {{1920, 1080}, {720, 1280}};
  for (const auto& s : screens) {
    Input::SetScreenSize(s.width, s.height);
    GameObject& canvas = Make("Canvas", [](GameObject& root) {
      root.Add<Canvas>();
      GameObject& joystick = root.world().CreateObject("Joystick", &root.transform());
      RectFrame& frame = joystick.Add<RectFrame>();
      // Half the screen each way, deliberately not the expected zone, so the check passes only if
      // JSize changes the frame.
      frame.SetAnchors({0, 0}, {0.5f, 0.5f});
      frame.sizeDelta = {0, 0};
      joystick.Add<Image>();
      joystick.Add<JSize>();
    });
    const UiRect rect = Need<RectFrame>(canvas.transform().children()[0]->gameObject()).ScreenRect();
    EXPECT_FLOAT_EQ(rect.x, 0.0f);
    EXPECT_FLOAT_EQ(rect.y, 0.0f);
    EXPECT_NEAR(rect.width, 0.3f * s.width, 1e-3f);
    EXPECT_NEAR(rect.height, 0.45f * s.height, 1e-3f);
  }
}

TEST_F(GameTest, SizingComponentsWithoutTheirWidgetSayWhatIsMissing) {
  Make("Bare", [](GameObject& root) {
    root.Add<TEXTS>();
    root.Add<TextSize>();
    root.Add<JSize>();
  });
  Frames(1);
  // The quote after the name is left out, so the check holds whatever follows "Bare" in the
  // message.
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "TEXTS on \"Bare"));
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "TextSize on \"Bare"));
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "JSize on \"Bare"));
}

}  // namespace shamble::test
