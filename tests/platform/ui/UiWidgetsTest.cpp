/*
 * Checks toggles and dropdowns through both their setters and simulated clicks, then the draw
 * list, then loading widgets from a scene file. ui.Draw returns one entry per drawn canvas, with
 * items that are either quads or texts, and an open dropdown list adds an entry of its own at the
 * end. The pixel values expected here follow from a screen 1080 pixels high with y growing
 * upwards. The scene file test does not use the fixture, so it sets up and resets the global input
 * state itself.
 */
#include "UiFixture.h"
#include "platform/data/SceneFile.h"
#include "platform/data/TemplateLibrary.h"
#include "platform/data/TypeRegistry.h"
#include "platform/store/Files.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiTypes.h"
#include "support/Need.h"
#include "support/TempFolder.h"

namespace shamble::test {
namespace {

TEST_F(UiTest, ToggleNotifiesOncePerChange) {
  GameObject& canvas = MakeCanvas("UI");
  GameObject& object = MakeFrame(canvas, "Bloom", {0, 0}, {0.5f, 0.5f});
  Image& check = MakeFrame(object, "Check", {0, 0}, {1, 1}).Add<Image>();
  Toggle& toggle = object.Add<Toggle>();
  // The toggle shows its state by enabling and disabling this image, which is why the test reads
  // check.enabled().
  toggle.graphic = &check;
  std::vector<bool> heard;
  toggle.onValueChanged.Add([&](bool on) { heard.push_back(on); });

  toggle.SetIsOn(true);
  toggle.SetIsOn(true);
  EXPECT_TRUE(check.enabled());
  toggle.SetIsOnWithoutNotify(false);
  EXPECT_FALSE(check.enabled());
  // The silent change above already switched it off, so this call changes nothing and is not
  // heard. The two recorded values come from the first SetIsOn and from the click.
  toggle.SetIsOn(false);
  Click(At(0.25f, 0.25f));  // a click flips it
  EXPECT_TRUE(toggle.isOn());
  EXPECT_EQ(heard, (std::vector<bool>{true, true}));
}

TEST_F(UiTest, DropdownNotifiesOncePerChangeAndClampsTheIndex) {
  GameObject& canvas = MakeCanvas("UI");
  GameObject& object = MakeFrame(canvas, "Colours", {0, 0.5f}, {0.2f, 0.6f});
  Label& caption = object.Add<Label>();
  Dropdown& dropdown = object.Add<Dropdown>();
  dropdown.options = {"Default", "White", "Red"};
  dropdown.captionText = &caption;
  // The options and the caption are assigned directly, so the refresh comes after both and before
  // the text is read.
  dropdown.RefreshShownValue();
  std::vector<int> heard;
  dropdown.onValueChanged.Add([&](int index) { heard.push_back(index); });

  EXPECT_EQ(caption.text, "Default");
  dropdown.SetValue(2);
  dropdown.SetValue(2);
  dropdown.SetValue(9);  // clamps to 2: no change
  EXPECT_EQ(caption.text, "Red");
  dropdown.SetValueWithoutNotify(1);
  // The silent call left the value at 1, so the clamped 0 is a real change and is heard. Had the
  // value still been 2, the silent step would not be covered.
  dropdown.SetValue(-4);  // clamps to 0
  EXPECT_EQ(dropdown.value(), 0);
  EXPECT_EQ(heard, (std::vector<int>{2, 0}));
}

// A list that would run off the bottom of the screen moves up onto it; one taller than the
// screen shares its height between the rows.
TEST_F(UiTest, DropdownListStaysOnTheScreen) {
  // The list starts at the widget's own top edge. In the first case the widget spans 540 to 648,
  // so the rows sit at 540, 432 and 324. In the second it spans 54 to 162, which would put the
  // third row at -162; the list moves up by 162 and its first row lands at 216. In the third, 20
  // rows of 108 need 2160 pixels, so each gets 1080 / 20 = 54 and the first sits at 1026.
  const struct {
    float bottom;  // the widget's lower anchor
    size_t options;
    float firstRowY, rowHeight;
  } cases[] = {{0.5f, 3, 540.0f, 108.0f}, {0.05f, 3, 216.0f, 108.0f}, {0.05f, 20, 1080.0f - 54.0f, 54.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.bottom) + ", " + std::to_string(c.options));
    GameObject& canvas = MakeCanvas("UI " + std::to_string(c.options) + std::to_string(c.bottom));
    GameObject& object = MakeFrame(canvas, "Colours", {0, c.bottom}, {0.2f, c.bottom + 0.1f});  // 108 px high
    Dropdown& dropdown = object.Add<Dropdown>();
    dropdown.options.assign(c.options, "Red");
    // Adding half of the 0.1 height aims at the middle of the widget.
    Click(At(0.1f, c.bottom + 0.05f));
    ASSERT_TRUE(dropdown.expanded());
    const auto& drawn = ui.Draw(world);
    const UiRect first = std::get<UiQuad>(drawn.back().items[0]).rect;
    // Items alternate between a row's quad and its text, so row i has its quad at index 2 * i: 4
    // for the last of three rows, 38 for the last of twenty.
    const UiRect last = std::get<UiQuad>(drawn.back().items[2 * (c.options - 1)]).rect;
    EXPECT_NEAR(first.y, c.firstRowY, 0.01f);
    EXPECT_NEAR(first.height, c.rowHeight, 0.01f);
    EXPECT_GE(last.y, -0.01f) << "the last row is on the screen";
    Click(At(0.9f, 0.9f));
    EXPECT_FALSE(dropdown.expanded());
    // The next case may place its dropdown on the same spot, so this canvas is taken out of play
    // before it can catch that click.
    canvas.SetActive(false);
  }
}

TEST_F(UiTest, DropdownListOpensOnClickAndSelectsTheClickedRow) {
  GameObject& canvas = MakeCanvas("UI");
  // This button fills the canvas behind the dropdown, so any click that leaks through the open
  // list is counted.
  Button& beneath = MakeFrame(canvas, "Beneath", {0, 0}, {1, 1}).Add<Button>();
  int beneathClicks = 0;
  beneath.onClick.Add([&] { ++beneathClicks; });
  GameObject& object = MakeFrame(canvas, "Colours", {0, 0.5f}, {0.2f, 0.6f});  // 108 px high
  object.Add<Image>();
  Dropdown& dropdown = object.Add<Dropdown>();
  dropdown.options = {"Default", "White", "Red"};
  std::vector<int> heard;
  dropdown.onValueChanged.Add([&](int index) { heard.push_back(index); });

  Click(At(0.1f, 0.55f));
  ASSERT_TRUE(dropdown.expanded());
  const auto& drawn = ui.Draw(world);
  // One entry is the canvas and the other is the open list, drawn as an overlay.
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn.back().sortOrder, UiCanvasDraw::kOverlaySortOrder);
  ASSERT_EQ(drawn.back().items.size(), 6u);  // a row and its text per option
  EXPECT_EQ(std::get<UiText>(drawn.back().items[3]).text, "White");
  // The list lies over the widget, so "Default" shows once: as its first row.
  EXPECT_EQ(std::get<UiQuad>(drawn.back().items[0]).rect.y, 540.0f);
  // The widget's top edge is at 0.6 * 1080 = 648, and the second row's lower edge is two row
  // heights below it, at 432.
  EXPECT_EQ(std::get<UiQuad>(drawn.back().items[2]).rect.y, 648.0f - 2 * 108.0f);

  // y = 486 is the middle of the second row (432 to 540). That is below the widget itself, so the
  // list must catch the click ahead of the button behind it.
  Click({100, 648.0f - 1.5f * 108.0f});  // the second row
  EXPECT_FALSE(dropdown.expanded());
  EXPECT_EQ(dropdown.value(), 1);

  // A click beside the open list only closes it.
  Click(At(0.1f, 0.55f));
  Click(At(0.8f, 0.2f));
  EXPECT_FALSE(dropdown.expanded());
  EXPECT_EQ(heard, (std::vector<int>{1}));
  EXPECT_EQ(beneathClicks, 0);
  // The same point again, now with the list closed: this click reaches the button, while the one
  // that closed the list was swallowed.
  Click(At(0.8f, 0.2f));
  EXPECT_EQ(beneathClicks, 1);
}

TEST_F(UiTest, DrawListKeepsHierarchyOrderAndSkipsHiddenWidgets) {
  GameObject& canvas = MakeCanvas("UI");
  GameObject& panel = MakeFrame(canvas, "Panel", {0, 0}, {1, 1});
  panel.Add<Image>().color = Color::Black();
  GameObject& title = MakeFrame(panel, "Title", {0, 0.9f}, {1, 1});
  Label& label = title.Add<Label>();
  label.text = "Настройки";  // UTF-8 passes through untouched
  label.fontSize = 20;
  // The drawn font size takes in the vertical scale: 20 * 1.5 = 30.
  title.transform().SetLocalScale({1, 1.5f, 1});
  MakeFrame(panel, "Hidden", {0, 0}, {1, 1}).Add<Image>().gameObject().SetActive(false);
  MakeFrame(panel, "Front", {0, 0}, {0.1f, 0.1f}).Add<Image>().color = Color::Red();

  const auto& drawn = ui.Draw(world);
  ASSERT_EQ(drawn.size(), 1u);
  // Panel, title and front remain, in hierarchy order; the inactive object leaves no gap in the
  // items.
  ASSERT_EQ(drawn[0].items.size(), 3u);
  EXPECT_EQ(std::get<UiQuad>(drawn[0].items[0]).color, Color::Black());
  const UiText& text = std::get<UiText>(drawn[0].items[1]);
  EXPECT_EQ(text.text, "Настройки");
  EXPECT_FLOAT_EQ(text.fontSize, 30.0f);
  EXPECT_EQ(std::get<UiQuad>(drawn[0].items[2]).color, Color::Red());
}

TEST(UiTypesTest, SceneFilesSetEveryWidgetsFields) {
  // Emptied first, so that a failed load below reports an entry logged by this test.
  Log::Clear();
  Input::Reset();
  Input::SetScreenSize(1920, 1080);
  TypeRegistry types;
  // The component names in the JSON are looked up in this registry, so the types are registered
  // before the scene is loaded.
  RegisterUiTypes(types);
  TempFolder dir;
  const std::string path = dir / "scenes/Menu.json";
  // The values are chosen to be recognisable after loading, and "fillAmount" is deliberately out
  // of range. Strings starting with "@" refer to another object by its path, with an optional
  // component type after a colon.
  ASSERT_TRUE(WriteFileAtomic(path, R"({"version": 1, "objects": [
    {"name": "Canvas", "components": [{"type": "Canvas", "sortOrder": 3}], "children": [
      {"name": "Joystick", "components": [
        {"type": "RectFrame", "anchorMin": [0, 0], "anchorMax": [0.3, 0.45], "sizeDelta": [0, 0]},
        {"type": "Image", "sprite": "sprite:joystick", "color": "#FF000080", "fillMethod": "Radial",
         "fillAmount": 7, "fillOrigin": 2, "fillClockwise": false, "raycastTarget": false}]},
      {"name": "Effect", "components": [
        {"type": "Toggle", "isOn": true, "graphic": "@Canvas/Effect/Check", "interactable": false}],
       "children": [{"name": "Check", "components": [{"type": "Image"}]}]},
      {"name": "Flash", "components": [
        {"type": "Label", "text": "Red", "fontSize": 18, "alignment": "MiddleCenter", "wrap": false},
        {"type": "Dropdown", "options": ["Default", "Red"], "value": 1, "captionText": "@Canvas/Flash:Label"}]},
      {"name": "Play", "components": [{"type": "Button", "interactable": false}]}]}]})",
                              nullptr));
  TemplateLibrary library(types, dir / "templates");
  World world;
  ASSERT_TRUE(world.LoadSceneNow(world.scenes().Add("Menu", SceneFileLoader(path, library))))
      << (Log::Entries().empty() ? "" : Log::Entries().back().text);

  EXPECT_EQ(world.FindFirst<Canvas>()->sortOrder, 3);
  GameObject* joystick = world.Find("Canvas/Joystick");
  ASSERT_NE(joystick, nullptr);
  // With a zero sizeDelta the height comes from the anchors alone: 0.45 of 1080 is 486 pixels.
  EXPECT_NEAR(Need<RectFrame>(joystick).ScreenRect().height, 0.45f * 1080, 1e-3);
  Image& image = Need<Image>(joystick);
  // The "sprite:" prefix marks the kind of reference and is not part of the stored name.
  EXPECT_EQ(image.sprite.name, "joystick");
  EXPECT_EQ(image.fillMethod, FillMethod::Radial);
  // The 7 in the file is clamped to the top of the range, 1.
  EXPECT_EQ(image.fillAmount(), 1.0f);
  EXPECT_EQ(image.fillOrigin, 2);
  EXPECT_FALSE(image.fillClockwise);
  EXPECT_FALSE(image.raycastTarget);
  Toggle& toggle = Need<Toggle>(world.Find("Canvas/Effect"));
  EXPECT_TRUE(toggle.isOn());
  EXPECT_FALSE(toggle.interactable);
  EXPECT_TRUE(Need<Image>(world.Find("Canvas/Effect/Check")).enabled());
  Dropdown& dropdown = Need<Dropdown>(world.Find("Canvas/Flash"));
  EXPECT_EQ(dropdown.value(), 1);
  Label& label = Need<Label>(world.Find("Canvas/Flash"));
  EXPECT_EQ(label.alignment, TextAnchor::MiddleCenter);
  EXPECT_FALSE(label.wrap);
  EXPECT_FALSE(Need<Button>(world.Find("Canvas/Play")).interactable);
  // The input state is global, so the screen size set above must not carry over into later tests.
  Input::Reset();
}

}  // namespace
}  // namespace shamble::test
