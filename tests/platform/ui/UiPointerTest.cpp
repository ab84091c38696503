/*
 * Drives simulated mouse and touch input at buttons laid out by anchor fractions, and compares the
 * recorded button names with the expected list. Because that list keeps delivery order, a click
 * that goes to the wrong button, arrives twice or gets lost shows up in the final comparison.
 * Points passed to At are fractions of the screen, on the same scale as the anchors of frames
 * placed directly under a canvas.
 */
#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/Need.h"

namespace shamble::test {
namespace {

// Buttons that count their clicks.
class PointerTest : public UiTest {
 protected:
  // The listener captures `name` by value, since callers pass string literals whose temporary
  // std::string is gone before the first click.
  Button& MakeButton(GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax) {
    GameObject& object = MakeFrame(parent, name, anchorMin, anchorMax);
    object.Add<Image>();
    Button& button = object.Add<Button>();
    button.onClick.Add([this, name] { clicks.push_back(name); });
    return button;
  }
  std::vector<std::string> clicks;
};

TEST_F(PointerTest, AClickReachesTheTopMostWidgetOnly) {
  GameObject& canvas = MakeCanvas("UI");
  GameObject& back = MakeFrame(canvas, "Back", {0, 0}, {1, 1});
  // This parent has no Image, yet the fourth click is expected to reach it: a Button catches the
  // pointer over its own frame.
  back.Add<Button>().onClick.Add([this] { clicks.push_back("Back"); });
  MakeButton(back, "Child", {0, 0}, {0.5f, 0.5f});
  MakeButton(canvas, "Early", {0.6f, 0}, {0.9f, 0.5f});
  MakeButton(canvas, "Late", {0.7f, 0}, {1, 0.5f});

  Click(At(0.25f, 0.25f));  // a child over its parent
  // x = 0.75 lies in both Early (0.6 to 0.9) and Late (0.7 to 1), while 0.65 lies in Early alone.
  // Back covers both points too, but was created before them.
  Click(At(0.75f, 0.25f));  // the later of two overlapping siblings
  Click(At(0.65f, 0.25f));  // only the earlier sibling is there
  Click(At(0.25f, 0.75f));  // only the parent
  EXPECT_EQ(clicks, (std::vector<std::string>{"Child", "Late", "Early", "Back"}));
}

TEST_F(PointerTest, HigherCanvasSortOrderIsOnTopWhateverTheCreationOrder) {
  GameObject& top = MakeCanvas("Top", 5);
  GameObject& bottom = MakeCanvas("Bottom", 0);
  MakeButton(top, "TopButton", {0, 0}, {0.5f, 0.5f});
  // Created second and covering the whole screen, this button would win if creation order decided.
  // The first click must still go to sort order 5.
  MakeButton(bottom, "BottomButton", {0, 0}, {1, 1});
  Click(At(0.25f, 0.25f));
  Need<Canvas>(top).SetEnabled(false);  // a hidden canvas neither draws nor catches
  Click(At(0.25f, 0.25f));
  EXPECT_EQ(clicks, (std::vector<std::string>{"TopButton", "BottomButton"}));
}

TEST_F(PointerTest, AnImageThatCatchesThePointerBlocksWhatIsBeneath) {
  GameObject& canvas = MakeCanvas("UI");
  MakeButton(canvas, "Below", {0, 0}, {1, 1});
  Image& cover = MakeFrame(canvas, "Cover", {0, 0}, {0.5f, 1}).Add<Image>();
  // Labels never catch the pointer.
  MakeFrame(canvas, "Caption", {0.5f, 0}, {1, 1}).Add<Label>().text = "over the button";

  Click(At(0.25f, 0.5f));
  EXPECT_TRUE(clicks.empty());
  Click(At(0.75f, 0.5f));
  // The click before this one went through the caption. This one tests a cover that is drawn but
  // does not catch.
  cover.raycastTarget = false;
  Click(At(0.25f, 0.5f));
  // Catching is restored first, so that the last click tests disabling the component by itself.
  cover.raycastTarget = true;
  cover.SetEnabled(false);
  Click(At(0.25f, 0.5f));
  EXPECT_EQ(clicks, (std::vector<std::string>{"Below", "Below", "Below"}));
}

TEST_F(PointerTest, ACatchingChildPassesTheClickToItsWidget) {
  GameObject& canvas = MakeCanvas("UI");
  Button& button = MakeButton(canvas, "Play", {0, 0}, {0.5f, 0.5f});
  // The icon covers the middle half of the button, 0.125 to 0.375 of the screen each way, so the
  // click at 0.25 lands on the icon. Having no widget of its own, the icon hands the click to its
  // parent.
  MakeFrame(button.gameObject(), "Icon", {0.25f, 0.25f}, {0.75f, 0.75f}).Add<Image>();
  Click(At(0.25f, 0.25f));
  EXPECT_EQ(clicks, (std::vector<std::string>{"Play"}));
}

TEST_F(PointerTest, PressAndReleaseMustLandOnTheSameWidget) {
  GameObject& canvas = MakeCanvas("UI");
  MakeButton(canvas, "A", {0, 0}, {0.5f, 1});
  Button& b = MakeButton(canvas, "B", {0.5f, 0}, {1, 1});
  // Pressed on A and released on B: neither may click.
  MousePress(At(0.25f, 0.5f));
  MouseRelease(At(0.75f, 0.5f));
  MousePress(At(0.75f, 0.5f));
  Frame();  // held: nothing yet
  EXPECT_TRUE(clicks.empty());
  MouseRelease(At(0.75f, 0.5f));
  b.interactable = false;  // still catches the pointer, does nothing
  Click(At(0.75f, 0.5f));
  EXPECT_EQ(clicks, (std::vector<std::string>{"B"}));
  // The hit test still returns the disabled button, so it keeps shielding whatever lies under it.
  EXPECT_EQ(ui.WidgetAt(world, At(0.75f, 0.5f)), &b);
}

TEST_F(PointerTest, TouchesClickTooOneFingerAtATime) {
  GameObject& canvas = MakeCanvas("UI");
  MakeButton(canvas, "Left", {0, 0}, {0.5f, 1});
  MakeButton(canvas, "Right", {0.5f, 0}, {1, 1});
  // The touch state is fed directly: BeginFrame opens a frame, the touch events follow, and
  // ui.Update then handles them.
  InputState& input = Input::State();

  // Two fingers held over two buttons, let go in turn.
  input.BeginFrame();
  input.BeginTouch(1, At(0.25f, 0.5f));
  input.BeginTouch(2, At(0.75f, 0.5f));
  ui.Update(world);
  input.BeginFrame();
  // The finger that went down last is lifted first, so presses must be tracked by touch id and not
  // by order.
  input.EndTouch(2);
  ui.Update(world);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Right"}));
  input.BeginFrame();
  input.EndTouch(1);
  ui.Update(world);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Right", "Left"}));

  // A tap inside one frame clicks; a cancelled touch and a slide to the other button do not.
  input.BeginFrame();
  input.BeginTouch(3, At(0.25f, 0.5f));
  // Finger 3 begins and ends with no Update in between, so the press and release are both seen in
  // one pass.
  input.EndTouch(3);
  input.BeginTouch(4, At(0.75f, 0.5f));
  input.BeginTouch(5, At(0.75f, 0.5f));
  ui.Update(world);
  input.BeginFrame();
  input.EndTouch(4, std::nullopt, true);
  input.MoveTouch(5, At(0.25f, 0.5f));
  ui.Update(world);
  input.BeginFrame();
  input.EndTouch(5);
  ui.Update(world);
  // The one new entry is finger 3's tap. Finger 4 was cancelled over Right, and finger 5 went down
  // on Right but came up on Left.
  EXPECT_EQ(clicks, (std::vector<std::string>{"Right", "Left", "Left"}));
}

TEST_F(PointerTest, ListenersCanRemoveThemselvesWhileTheClickIsDelivered) {
  GameObject& canvas = MakeCanvas("UI");
  Button& button = MakeButton(canvas, "Once", {0, 0}, {1, 1});
  int once = 0;
  int id = 0;
  // `id` is captured by reference because its value is known only after Add returns, which is
  // before any click can run the listener.
  id = button.onClick.Add([&] {
    ++once;
    button.onClick.Remove(id);
  });
  Click(At(0.5f, 0.5f));
  Click(At(0.5f, 0.5f));
  EXPECT_EQ(once, 1);
  // The listener added by MakeButton hears both clicks, so removing its neighbour in the middle of
  // delivery must not disturb it.
  EXPECT_EQ(clicks.size(), 2u);
}

}  // namespace
}  // namespace shamble::test
