/*
 * Checks how the level editor takes items from the palette, places them and takes them back, by
 * mouse, touch and gamepad, and how its zoom and palette row adapt. A palette click lowers the
 * button's quantity, sets Clicked, shows a preview and makes its kind the current one. A press
 * then places one item of the current kind if Clicked is set, clears the flag and removes one
 * preview; a right click on an item removes it and raises its kind's quantity. A table of short
 * scripts covers the orders of these steps, and single tests cover the rest.
 */
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "editor/OrthographicZoom.h"
#include "editor/PaletteLayout.h"
#include "game/EditorFixture.h"
#include "platform/core/Log.h"
#include "platform/input/GamepadTouches.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectFrame.h"
#include "state/GameState.h"
#include "state/MainMenuState.h"
#include "state/PlayerState.h"
#include "support/Need.h"

namespace shamble::test {
namespace {

using EditorPlacementTest = EditorTest;

// A script of palette clicks ("C0"), left presses ("L", each at a new spot), right clicks on
// the first placed item of a kind ("R1") and items that appear as a load makes them ("X1").
struct Case {
  const char* name;
  std::vector<int> stocks;
  const char* script;
  // placed, quantity and clicked hold one entry per kind, in the order of stocks; previews is one
  // total over the kinds.
  std::vector<int> placed;
  int previews;
  std::vector<int> quantity;
  std::vector<bool> clicked;
};

// Clicks do not add up. In "C0 C0 L L" the stock falls from 3 to 1 and two previews appear; the
// first press places one item, clears Clicked and removes one preview, and the second finds
// nothing waiting. The other unit taken stays out of the stock. In "C0 C1 L" the press serves the
// current kind, 1, while kind 0 keeps Clicked set; no press uses it until kind 0 is clicked again
// and so becomes current.
const Case kCases[] = {
    {"stock 0 ignores clicks", {0, 2}, "C0 L", {0, 0}, 0, {0, 2}, {false, false}},
    {"a press before any click places nothing", {2, 2}, "L", {0, 0}, 0, {2, 2}, {false, false}},
    {"a click then a press places one", {2, 2}, "C1 L", {0, 1}, 0, {2, 1}, {false, false}},
    {"two clicks then one press", {3, 3}, "C0 C0 L", {1, 0}, 1, {1, 3}, {false, false}},
    {"two clicks then two presses", {3, 3}, "C0 C0 L L", {1, 0}, 1, {1, 3}, {false, false}},
    {"A then B then press", {3, 3}, "C0 C1 L", {0, 1}, 1, {2, 2}, {true, false}},
    {"A then B then two presses", {3, 3}, "C0 C1 L L", {0, 1}, 1, {2, 2}, {true, false}},
    {"A again after B places A", {3, 3}, "C0 C1 L C0 L", {1, 1}, 1, {1, 2}, {false, false}},
    {"the last of the stock", {1, 1}, "C0 L C0 L", {1, 0}, 0, {0, 1}, {false, false}},
    {"right click gives one back", {2, 2}, "C0 L R0", {0, 0}, 0, {2, 2}, {false, false}},
    {"right click above the start stock", {1, 1}, "X0 X0 R0 R0", {0, 0}, 0, {3, 1}, {false, false}},
    {"a given-back item can be placed again", {1, 1}, "C0 L R0 C0 L", {1, 0}, 0, {0, 1}, {false, false}},
};

// Each case runs on a fixture of its own, so stocks, items and the log start afresh.
class PaletteScriptTest : public EditorTest, public ::testing::WithParamInterface<Case> {};

TEST_P(PaletteScriptTest, EndsWithTheseItemsStocksAndPreviews) {
  const Case& c = GetParam();
  Build(c.stocks);
  std::istringstream script(c.script);
  std::string step;
  // Moves 1.5 to the right before each use, so the first item lands at x -2.5 and the next at -1.
  // With colliders of radius 0.4 neighbours do not overlap, and a right click meets one item only.
  float spot = -4.0f;
  while (script >> step) {
    // The kind is a single digit after the letter: "C1" gives 1, and a bare "L" gives 0, which the
    // press does not use.
    const int kind = step.size() > 1 ? step[1] - '0' : 0;
    if (step[0] == 'C') Click(kind);
    if (step[0] == 'L') Press(0, {spot += 1.5f, -2.0f});
    if (step[0] == 'X') {
      // Spawned straight from the template, so no stock is taken. That is how "X0 X0 R0 R0" ends
      // at 3 from a stock of 1: giving back is not capped at the starting stock.
      world().Spawn(*items[kind], Vector3{spot += 1.5f, 2.0f, 0.0f}, Quaternion::Identity());
      Frames(1);
    }
    if (step[0] == 'R') {
      const std::vector<GameObject*> placed = Placed(kind);
      // Stops the test before front() is called on an empty list.
      ASSERT_FALSE(placed.empty()) << step;
      Press(1, placed.front()->transform().position().XY());
    }
  }
  for (size_t k = 0; k < c.stocks.size(); ++k) {
    EXPECT_EQ(static_cast<int>(Placed(static_cast<int>(k)).size()), c.placed[k]) << "kind " << k;
    EXPECT_EQ(buttons[k]->quantity, c.quantity[k]) << "kind " << k;
    EXPECT_EQ(buttons[k]->quantityText->text, std::to_string(c.quantity[k])) << "kind " << k;
    EXPECT_EQ(buttons[k]->Clicked, c.clicked[k]) << "kind " << k;
  }
  EXPECT_EQ(Previews(), c.previews);
  EXPECT_FALSE(Log::Contains(LogLevel::Error, "")) << "no error line";
}

INSTANTIATE_TEST_SUITE_P(Editor, PaletteScriptTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                           // GoogleTest allows no spaces in these names, so only letters and
                           // digits are kept: "stock 0 ignores clicks" becomes
                           // "stock0ignoresclicks". Case names must still differ after that. The
                           // cast matters because isalnum is undefined for a negative char.
                           std::string name;
                           for (const char* p = param.param.name; *p; ++p) {
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           }
                           return name;
                         });

TEST_F(EditorPlacementTest, ThePreviewAppearsUnderThePointerAndTheItemUnderThePress) {
  Build({2});
  EXPECT_EQ(buttons[0]->quantityText->text, "2");  // shown at creation
  // The preview is looked up with no frame in between: ButtonClicked itself makes it and puts it
  // under the pointer.
  Click(0, {-5, 3.5f});
  const std::vector<GameObject*> shown = world().FindAllTagged("ItemImage");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NEAR(shown[0]->transform().position().x, -5.0f, 1e-4f);
  EXPECT_NEAR(shown[0]->transform().position().y, 3.5f, 1e-4f);
  EXPECT_EQ(manager->CurrentButtonPressed, 0);
  Press(0, {2.5f, -1.0f});
  const std::vector<GameObject*> placed = Placed(0);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_NEAR(placed[0]->transform().position().x, 2.5f, 1e-4f);
  EXPECT_NEAR(placed[0]->transform().position().y, -1.0f, 1e-4f);
  EXPECT_EQ(placed[0]->transform().position().z, 0.0f);
}

TEST_F(EditorPlacementTest, APressOnThePaletteButtonPlacesTheWaitingItemThereAndItsReleaseClicksAgain) {
  Build({3});
  // The palette's button as the scene has it: a canvas, a frame in the top-left corner, a button.
  GameObject& canvas = world().CreateObject("Palette");
  canvas.Add<Canvas>();
  GameObject& frame = world().CreateObject("ZombieButton", &canvas.transform());
  RectFrame& rect = frame.Add<RectFrame>();
  // With a zero sizeDelta the frame is exactly its anchor area. On a 1920 by 1080 screen that is x
  // 0 to 192 and y 864 to 1080, counted from the bottom, so onButton at (96, 972) is its centre.
  rect.SetAnchors({0.0f, 0.8f}, {0.1f, 1.0f});
  rect.sizeDelta = {};
  frame.Add<Image>();
  Button& button = frame.Add<Button>();
  button.onClick.Add([&] { buttons[0]->ButtonClicked(); });
  Frames(1);

  const Vector2 onButton{0.05f * 1920, 0.9f * 1080};
  // The spot in the world behind the button, where the placed item is expected. From here to the
  // end of the test this name hides the fixture's world().
  const Vector3 world = camera->ScreenToWorld({onButton.x, onButton.y, 0});
  auto click = [&] {
    input.queue.push_back([=](InputState& s) {
      s.MoveMouse(onButton);
      s.PressButton(0);
    });
    Frames(1);
    input.queue.push_back([](InputState& s) { s.ReleaseButton(0); });
    Frames(1);
  };
  // Nothing is waiting yet, so the press places nothing; the release clicks the button and takes
  // the first item, 3 to 2.
  click();
  EXPECT_EQ(buttons[0]->quantity, 2);
  EXPECT_TRUE(buttons[0]->Clicked);
  EXPECT_EQ(Placed(0).size(), 0u);
  // A click that goes down and up within one frame only clicks the button.
  input.queue.push_back([=](InputState& s) {
    s.MoveMouse(onButton);
    s.PressButton(0);
    s.ReleaseButton(0);
  });
  Frames(1);
  EXPECT_EQ(buttons[0]->quantity, 1);
  EXPECT_EQ(Placed(0).size(), 0u);
  EXPECT_EQ(Previews(), 2);

  click();  // the press places the waiting item under the pointer, the release takes another
  ASSERT_EQ(Placed(0).size(), 1u);
  EXPECT_NEAR(Placed(0)[0]->transform().position().x, world.x, 1e-4f);
  EXPECT_NEAR(Placed(0)[0]->transform().position().y, world.y, 1e-4f);
  // The stock of 3 is now used up: one item is placed and two units were taken for the two
  // previews still shown.
  EXPECT_EQ(buttons[0]->quantity, 0);
  EXPECT_TRUE(buttons[0]->Clicked);
  EXPECT_EQ(Previews(), 2);
}

TEST_F(EditorPlacementTest, IndicesOutsideThePaletteAreErrorLinesNotCrashes) {
  Build({2, 2});
  // Set by hand, since no click could choose kind 5 with two buttons.
  manager->CurrentButtonPressed = 5;
  Press(0, {1, 1});
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "item kind 5 is not on the palette (2 buttons)"));

  Log::Clear();
  buttons[1]->ID = 9;
  Click(1);
  EXPECT_TRUE(
      Log::Contains(LogLevel::Error, "ID 9 has no preview in LevelEditorManager.ItemImage (2 entries)"));
  // The failed click costs no stock: a missing preview leaves quantity as it was.
  EXPECT_EQ(buttons[1]->quantity, 2);
  EXPECT_EQ(Previews(), 0);

  Log::Clear();
  GameObject* stray = world().Spawn(*items[0], Vector3{3, 3, 0}, Quaternion::Identity());
  // Placed goes by name and not by ID, so it still counts this item as kind 0 after the change.
  Need<NormalZombie>(stray).ID = -1;
  Frames(1);
  Press(1, {3, 3});
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "item kind -1 is not on the palette"));
  EXPECT_EQ(Placed(0).size(), 0u);  // still removed
  EXPECT_EQ(buttons[0]->quantity, 2);
}

TEST_F(EditorPlacementTest, AnEmptyOrShortPaletteIsReportedAtCreation) {
  Make("Empty", [](GameObject& root) { root.Add<LevelEditorManager>(); });
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "LevelEditorManager Empty: the palette has no buttons"));
  Input::State().PressButton(0);
  Frames(1);  // a press with an empty palette does nothing

  Log::Clear();
  // Two buttons share one item template and have no previews, so both lists are too short. Build
  // is not used because it fills them to match.
  CodeTemplate item("Lonely", [](GameObject&) {});
  Make("Short", [&](GameObject& root) {
    root.SetTag("LevelEditorManager");
    LevelEditorManager& m = root.Add<LevelEditorManager>();
    for (int i = 0; i < 2; ++i) {
      ItemController& c =
          world().CreateObject("B" + std::to_string(i), &root.transform()).Add<ItemController>();
      c.ID = i;
      c.quantity = 1;
      m.ItemButtons.emplace_back(&c);
    }
    m.ItemPrefabs.push_back(TemplateRef{&item});
  });
  EXPECT_TRUE(
      Log::Contains(LogLevel::Error, "the palette is short: 2 ItemButtons, 1 ItemPrefabs, 0 ItemImage"));
}

// A finger: a quick tap places, a long press over an item removes it, a finger that walks or
// lies on the player's own controls does neither.
TEST_F(EditorPlacementTest, TouchTapPlacesAndLongPressRemoves) {
  Game().mainMenu.joystickSize = 0.3f;
  Build({3});
  // The touch lasts one frame to begin, heldFrames to move and one to end. Each move is measured
  // from the starting pixel, so {30, 0} over 3 frames ends 90 pixels to the right.
  auto finger = [&](Vector2 at, int heldFrames, Vector2 moveBy = {}) {
    const Vector2 pixel = Pixel(at);
    input.queue.push_back([=](InputState& s) { s.BeginTouch(1, pixel); });
    Frames(1);
    for (int i = 0; i < heldFrames; ++i) {
      input.queue.push_back(
          [=](InputState& s) { s.MoveTouch(1, pixel + moveBy * static_cast<float>(i + 1)); });
      Frames(1);
    }
    input.queue.push_back([](InputState& s) { s.EndTouch(1); });
    Frames(1);
  };
  Click(0);
  finger({2, 1}, 3);
  ASSERT_EQ(Placed(0).size(), 1u);
  EXPECT_NEAR(Placed(0)[0]->transform().position().x, 2.0f, 1e-4f);

  Click(0);
  finger({-2, 1}, 3, {30, 0});  // a swipe is no tap
  finger({-8.5f, -4.8f}, 2);    // on the joystick
  EXPECT_EQ(Placed(0).size(), 1u);
  EXPECT_TRUE(buttons[0]->Clicked);

  finger({2, 1}, 40);  // two thirds of a second on the item
  EXPECT_EQ(Placed(0).size(), 0u);
  // Two clicks took the stock from 3 to 1, and the removed item brings it back to 2. The second
  // click's item is still waiting, which is why Clicked stays set.
  EXPECT_EQ(buttons[0]->quantity, 2);
  EXPECT_TRUE(buttons[0]->Clicked) << "a long press places nothing";
}

// A pad's cursor leads the player by 1.5 units the way it last walked: X picks the next kind,
// Y takes one of it, A places it under the cursor, B takes back the item there.
TEST_F(EditorPlacementTest, GamepadButtonsPickTakePlaceAndRemoveAtTheCursor) {
  Build({2, 2});
  ThePlayer().Player_Pos = {1, 1};
  ThePlayer().Move_Angle = 90.0f;  // walked left: the cursor is at (-0.5, 1)
  // The queued lambdas hold pad by reference, so one pad sees both the press and the release and
  // must outlive the frames. held is local to tap and is copied instead.
  GamepadTouches pad(1000);
  auto tap = [&](bool GamepadState::*button) {
    GamepadState held;
    held.*button = true;
    input.queue.push_back([&pad, held](InputState& s) { pad.Apply(held, s); });
    Frames(1);
    // An empty GamepadState lets go of the button, so that the next tap counts as a new press.
    input.queue.push_back([&pad](InputState& s) { pad.Apply(GamepadState{}, s); });
    Frames(1);
  };
  tap(&GamepadState::reload);
  // Picking only changes the current kind; the stock of kind 1 falls from 2 to 1 with the next
  // button, not with this one.
  EXPECT_EQ(manager->CurrentButtonPressed, 1);
  tap(&GamepadState::turret);
  EXPECT_EQ(buttons[1]->quantity, 1);
  EXPECT_TRUE(buttons[1]->Clicked);
  ASSERT_EQ(Previews(), 1);
  EXPECT_NEAR(world().FindTagged("ItemImage")->transform().position().x, -0.5f, 1e-3f);
  tap(&GamepadState::fire);
  ASSERT_EQ(Placed(1).size(), 1u);
  EXPECT_NEAR(Placed(1)[0]->transform().position().x, -0.5f, 1e-4f);
  EXPECT_NEAR(Placed(1)[0]->transform().position().y, 1.0f, 1e-4f);
  EXPECT_EQ(Previews(), 0);
  tap(&GamepadState::mine);
  EXPECT_EQ(Placed(1).size(), 0u);
  EXPECT_EQ(buttons[1]->quantity, 2);
}

TEST_F(EditorPlacementTest, TheZoomDistanceBecomesTheOrthographicSize) {
  OrthographicZoom& zoom = camera->gameObject().Add<OrthographicZoom>();
  // At the default scale the size equals the camera's distance from the plane z 0. It is worked
  // out during a frame, so each change needs Frames(1) before the check.
  for (float distance : {3.0f, 8.0f}) {
    camera->transform().SetPosition({0, 0, -distance});
    Frames(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, distance);
  }
  // The camera is still 8 away, so the size becomes 8 * 0.5 = 4.
  zoom.sizePerUnit = 0.5f;
  Frames(1);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 4.0f);
  camera->SetOrthographic(false);
  // At this distance an orthographic camera would get 3 * 0.5 = 1.5, so a size still at 4 shows
  // that nothing was written.
  camera->transform().SetPosition({0, 0, -3});
  Frames(1);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 4.0f) << "a perspective camera is left alone";
}

TEST_F(EditorPlacementTest, ThePaletteSitsLowerOnAPortraitScreen) {
  RectFrame* row = nullptr;
  RectFrame* legend = nullptr;
  Make("Palette", [&](GameObject& canvas) {
    canvas.Add<Canvas>();
    GameObject& rowObject = world().CreateObject("Row", &canvas.transform());
    row = &rowObject.Add<RectFrame>();
    row->SetAnchors({0, 1}, {1, 1});
    // The pivot is on the row's top edge, so the row hangs down from its anchor and its height
    // does not move the top.
    row->pivot = {0.5f, 1.0f};
    row->sizeDelta = {0, 170};
    legend = &world().CreateObject("Legend", &rowObject.transform()).Add<RectFrame>();
    legend->SetAnchors({0.04f, 1}, {0.96f, 1});
    rowObject.Add<PaletteLayout>().legend = legend;
  });
  RectFrame& frame = *row;
  const struct {
    int width, height;
    float top;  // pixels from the top edge to the row's top
  } screens[] = {{1280, 720, 92}, {1920, 1080, 92}, {412, 915, 0.31f * 915}, {720, 1280, 0.31f * 1280}};
  // The same row goes through the screens in turn, so the layout must follow a change of size and
  // not just the size at creation. Portrait puts the top at 0.31 of the height, about 283.7 pixels
  // for 915.
  for (const auto& screen : screens) {
    Input::SetScreenSize(screen.width, screen.height);
    Frames(1);
    // ScreenRect counts y from the bottom, so y + height is the row's top edge and the difference
    // to the screen height is the gap above it.
    EXPECT_NEAR(static_cast<float>(screen.height) - (frame.ScreenRect().y + frame.ScreenRect().height),
                screen.top, 0.01f)
        << screen.width << "x" << screen.height;
    EXPECT_FLOAT_EQ(legend->anchorMax.x, screen.width > screen.height ? 0.96f : 0.8f);
  }
}

TEST_F(EditorPlacementTest, AButtonThatOutlivesItsControllerClicksNothing) {
  Build({2});
  GameObject& object = world().CreateObject("Loose Button");
  Button& button = object.Add<Button>();
  // The test adds no listener itself: the controller connects to the Button on its own object, as
  // the drop from 2 to 1 shows.
  ItemController& controller = object.Add<ItemController>();
  controller.quantity = 2;
  button.Click();
  EXPECT_EQ(controller.quantity, 1);
  // Only the controller goes; the Button and its object stay. The controller reference must not be
  // read after the next frame, so the check counts previews: still the one from the first click.
  world().Destroy(&controller);
  Frames(1);
  button.Click();  // under the sanitizers a listener left behind would read freed memory here
  EXPECT_EQ(Previews(), 1);
}

}  // namespace
}  // namespace shamble::test
