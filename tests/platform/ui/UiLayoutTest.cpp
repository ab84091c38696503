/*
 * Checks how UI frames turn anchors, pivots, offsets and scale into screen rectangles, and what is
 * drawn from them. Frames are built under a canvas with the fixture's helpers, and ScreenRect is
 * read directly, without a layout pass. ui.Layout is called where size notifications matter,
 * because it compares sizes between passes, and ui.Draw where the resulting quads matter.
 * Coordinates start at the bottom-left of the screen.
 */
#include <cmath>
#include <limits>

#include "UiFixture.h"
#include "platform/ui/Image.h"
#include "support/Need.h"

namespace shamble::test {
namespace {

// Used for pixels and for screen fractions alike; as a fraction of a width of 1920 it allows
// nearly 2 pixels.
constexpr float kEps = 1e-3f;

void ExpectRect(const UiRect& actual, UiRect expected) {
  EXPECT_NEAR(actual.x, expected.x, kEps);
  EXPECT_NEAR(actual.y, expected.y, kEps);
  EXPECT_NEAR(actual.width, expected.width, kEps);
  EXPECT_NEAR(actual.height, expected.height, kEps);
}

// The touch joystick's image: lower-left anchor (0, 0), upper-right (size, 1.5 size).
TEST_F(UiTest, JoystickAnchorsCoverTheirScreenFractionAtAnyResolution) {
  struct Case {
    int width, height;
    float size;
  };
  // The last case is a portrait screen: with size 0.2 on 800 x 1280 the frame is 160 wide and 0.3
  // * 1280 = 384 high.
  for (Case c : {Case{1920, 1080, 0.3f}, Case{1280, 720, 0.3f}, Case{800, 1280, 0.2f}}) {
    Input::SetScreenSize(c.width, c.height);
    GameObject& canvas = MakeCanvas("HUD");
    RectFrame& joystick = Need<RectFrame>(MakeFrame(canvas, "Joystick", {0, 0}, {c.size, 1.5f * c.size}));
    const float w = static_cast<float>(c.width);
    const float h = static_cast<float>(c.height);
    ExpectRect(joystick.ScreenRect(), {0, 0, c.size * w, 1.5f * c.size * h});
    // Takes the joystick with it, so the reference above must not be used after this.
    world.Destroy(&canvas);
  }
  // Back to the size that kWidth and kHeight describe, which the fractions below divide by.
  Input::SetScreenSize(1920, 1080);
  GameObject& canvas = MakeCanvas("Check");
  RectFrame& joystick = Need<RectFrame>(MakeFrame(canvas, "Joystick", {0, 0}, {0.3f, 0.45f}));
  EXPECT_NEAR(joystick.ScreenRect().width / kWidth, 0.30f, kEps);
  EXPECT_NEAR(joystick.ScreenRect().height / kHeight, 0.45f, kEps);
}

// The menu's selection marker takes anchors (0.16 j - 0.06, 0.41)..(0.16 j + 0.1, 0.7) for slot j;
// its left edge must meet the slot buttons' left edges.
TEST_F(UiTest, MenuMarkerAnchorsLandOnTheSlotLeftEdges) {
  GameObject& canvas = MakeCanvas("Menu");
  RectFrame& marker = Need<RectFrame>(MakeFrame(canvas, "selected", {}, {}));
  const float slotLeft[] = {0.1f, 0.26f, 0.42f, 0.58f, 0.74f};
  for (int j = 1; j <= 5; ++j) {
    const float jf = static_cast<float>(j);
    // Slot 1 gives 0.10 to 0.26 and slot 5 gives 0.74 to 0.90. The width is 0.16 for each slot, so
    // neighbouring slots touch.
    marker.SetAnchors({0.16f * jf - 0.06f, 0.41f}, {0.16f * jf + 0.1f, 0.7f});
    UiRect rect = marker.ScreenRect();
    EXPECT_NEAR(rect.x / kWidth, slotLeft[j - 1], kEps) << "slot " << j;
    EXPECT_NEAR(rect.width / kWidth, 0.16f, kEps);
    EXPECT_NEAR(rect.y / kHeight, 0.41f, kEps);
    EXPECT_NEAR(rect.height / kHeight, 0.29f, kEps);
  }
}

// Positions add up from the parent: the anchor point in the parent's rectangle, plus the anchored
// position, less the pivot's share of the size.
TEST_F(UiTest, NestedFramesPlaceByPivotAnchoredPositionAndScale) {
  GameObject& canvas = MakeCanvas("UI");
  GameObject& panelObject = world.CreateObject("Panel", &canvas.transform());
  RectFrame& panel = panelObject.Add<RectFrame>();
  panel.sizeDelta = {400, 200};
  panel.pivot = {0, 0};
  panel.anchoredPosition = {10, 20};
  // An object between two frames without one of its own does not break the chain.
  GameObject& group = world.CreateObject("Group", &panelObject.transform());
  GameObject& badgeObject = world.CreateObject("Badge", &group.transform());
  RectFrame& badge = badgeObject.Add<RectFrame>();
  badge.SetAnchors({1, 1}, {1, 1});
  badge.pivot = {1, 1};
  badge.sizeDelta = {100, 50};
  badge.anchoredPosition = {-5, -5};

  ExpectRect(panel.ScreenRect(), {970, 560, 400, 200});
  // The panel's top-right corner is (1370, 760). Moved by -5 it is (1365, 755), and a pivot of (1,
  // 1) puts the badge's lower-left corner 100 and 50 before that.
  ExpectRect(badge.ScreenRect(), {1265, 705, 100, 50});

  // Scaling the panel about its pivot scales and moves what it holds.
  panel.SetScale({2, 2});
  ExpectRect(panel.ScreenRect(), {970, 560, 800, 400});
  // The panel's corner is now (1770, 960), and the badge's offset and size double too: 1770 - 10 -
  // 200 = 1560 and 960 - 10 - 100 = 850.
  ExpectRect(badge.ScreenRect(), {1560, 850, 200, 100});
  EXPECT_EQ(badge.size(), Vector2(100, 50));  // its own size is unscaled

  // A stretched frame is its anchors' span plus sizeDelta; SetSize keeps the anchors.
  badge.SetAnchors({0, 0}, {0.5f, 1});
  badge.SetSize({50, 40});
  // The anchors span half of the panel's 400 in width and its full 200 in height, both unscaled,
  // so sizeDelta becomes -150 and -160.
  EXPECT_NEAR(badge.sizeDelta.x, 50 - 200, kEps);
  EXPECT_NEAR(badge.sizeDelta.y, 40 - 200, kEps);
  EXPECT_NEAR(badge.size().x, 50, kEps);
}

TEST_F(UiTest, SizeChangeIsNotifiedOncePerChangeOfSize) {
  GameObject& canvas = MakeCanvas("UI");
  RectFrame& frame = Need<RectFrame>(MakeFrame(canvas, "Half", {0, 0}, {0.5f, 1}));
  int calls = 0;
  frame.onSizeChanged.Add([&] { ++calls; });

  ui.Layout(world);
  EXPECT_EQ(calls, 0) << "the first layout only sets the size";
  Input::SetScreenSize(1280, 720);
  ui.Layout(world);
  // A repeated pass at the same screen size must not notify again.
  ui.Layout(world);
  EXPECT_EQ(calls, 1);
  frame.SetScale({3, 3});
  frame.anchoredPosition = {40, 40};
  ui.Layout(world);
  EXPECT_EQ(calls, 1) << "moving and scaling do not change the size";
  frame.sizeDelta = {10, 0};
  ui.Layout(world);
  EXPECT_EQ(calls, 2);
}

// A listener that rescales its frame's children (as the layout scaler does) gets its own effects
// laid out in the same pass, and a frame it resizes is notified there too.
TEST_F(UiTest, ChangesMadeByASizeListenerAreLaidOutInTheSamePass) {
  GameObject& canvas = MakeCanvas("UI");
  GameObject& outerObject = MakeFrame(canvas, "Outer", {0, 0}, {1, 1});
  RectFrame& outer = Need<RectFrame>(outerObject);
  RectFrame& inner = Need<RectFrame>(MakeFrame(outerObject, "Inner", {0, 0}, {0, 0}));
  int innerCalls = 0;
  // This does not run in the first layout, which only records sizes, so the inner frame starts at
  // 0 x 0. The new screen makes the outer frame 1000 x 500, and the listener then sets the inner
  // one to 500 x 250.
  outer.onSizeChanged.Add([&] { inner.sizeDelta = outer.size() * 0.5f; });
  inner.onSizeChanged.Add([&] { ++innerCalls; });
  ui.Layout(world);
  Input::SetScreenSize(1000, 500);
  ui.Layout(world);
  EXPECT_EQ(innerCalls, 1);
  EXPECT_EQ(inner.size(), Vector2(500, 250));
}

TEST_F(UiTest, FillFractionReadsClampedToZeroToOne) {
  GameObject& canvas = MakeCanvas("UI");
  Image& image = MakeFrame(canvas, "HP", {0, 0}, {1, 1}).Add<Image>();
  // NaN needs its own case because comparisons with it are false, so an ordinary clamp would let
  // it through.
  const struct {
    float set, read;
  } cases[] = {{-0.5f, 0}, {0, 0},    {0.25f, 0.25f},
               {1, 1},     {1.5f, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (auto c : cases) {
    image.SetFillAmount(c.set);
    EXPECT_EQ(image.fillAmount(), c.read) << c.set;
  }
}

TEST_F(UiTest, FillsCutTheDrawnQuad) {
  GameObject& canvas = MakeCanvas("UI");
  GameObject& object = MakeFrame(canvas, "Bar", {0, 0}, {0.5f, 0.5f});  // 960 x 540
  Image& image = object.Add<Image>();
  image.sprite.name = "bar";
  struct Case {
    FillMethod method;
    int origin;
    float amount;
    UiRect rect, uv;
  };
  // Origin 0 keeps the left or bottom part and origin 1 the right or top. A quarter of 960 is 240,
  // so from the right the quad starts at 720 and its uv at 0.75; cutting both alike keeps the
  // picture from being squeezed. None ignores the amount, and Radial leaves the quad whole.
  const Case cases[] = {
      {FillMethod::None, 0, 0.25f, {0, 0, 960, 540}, {0, 0, 1, 1}},
      {FillMethod::Horizontal, 0, 0.25f, {0, 0, 240, 540}, {0, 0, 0.25f, 1}},
      {FillMethod::Horizontal, 1, 0.25f, {720, 0, 240, 540}, {0.75f, 0, 0.25f, 1}},
      {FillMethod::Vertical, 0, 0.5f, {0, 0, 960, 270}, {0, 0, 1, 0.5f}},
      {FillMethod::Vertical, 1, 0.5f, {0, 270, 960, 270}, {0, 0.5f, 1, 0.5f}},
      {FillMethod::Radial, 2, 0.4f, {0, 0, 960, 540}, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.SetFillAmount(c.amount);
    const auto& drawn = ui.Draw(world);
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_EQ(drawn[0].items.size(), 1u);
    const UiQuad& quad = std::get<UiQuad>(drawn[0].items[0]);
    ExpectRect(quad.rect, c.rect);
    ExpectRect(quad.uv, c.uv);
    EXPECT_EQ(quad.sprite.name, "bar");
    // Radial passes its amount along with the quad; the other methods must give 1, or the fill
    // would be applied twice.
    EXPECT_EQ(quad.radial.amount, c.method == FillMethod::Radial ? c.amount : 1.0f);
  }
  image.fillMethod = FillMethod::Horizontal;
  image.SetFillAmount(0);
  // The canvas keeps its place in the result, with an empty item list.
  EXPECT_TRUE(ui.Draw(world)[0].items.empty()) << "an empty fill draws nothing";
}

}  // namespace
}  // namespace shamble::test
