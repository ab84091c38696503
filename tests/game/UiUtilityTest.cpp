/*
 * Checks the small interface components: paged, closing and toggled panels, the overlay key, the
 * bobbing label, the position scaler and the link button. Most tests build the objects in code,
 * then click, press keys, run frames or change the screen size, and read back active flags,
 * positions and the newest error in the log. The log and the screen size are shared and outlast
 * single objects, so cases that depend on them set them first. The last test goes through the real
 * runner with scripted input and reads its JSON dump.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LevelFixture.h"
#include "app/Runner.h"
#include "platform/input/InputSource.h"
#include "platform/store/Files.h"
#include "platform/system/Links.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectFrame.h"
#include "state/GameState.h"
#include "support/RunnerFixture.h"
#include "support/TempFolder.h"
#include "uikit/ClosePanel.h"
#include "uikit/FrameTimeLabel.h"
#include "uikit/OpenUrlOnClick.h"
#include "uikit/ToggleCanvasVisibility.h"
#include "uikit/ToggleUIPanel.h"
#include "uikit/UIAnimationScript.h"
#include "uikit/UIPanelController.h"
#include "uikit/UIPositionScaler.h"

namespace shamble::test {

namespace {

class UiUtilityTest : public KeyedLevelTest {
 protected:
  // Walks the log backwards for the newest error. With none it returns an empty text, so a
  // comparison with an expected line fails with a readable message.
  static std::string LastError() {
    for (auto it = Log::Entries().rbegin(); it != Log::Entries().rend(); ++it) {
      if (it->level == LogLevel::Error) return it->text;
    }
    return "";
  }

  // A panel with `pages` pages and its buttons, each a child of one canvas.
  struct Panel {
    // The pointers are borrowed from the world and stay good only until their objects are
    // destroyed or another scene is loaded.
    UIPanelController* controller = nullptr;
    GameObject* panel = nullptr;
    std::vector<GameObject*> pages;
    Button* open = nullptr;
    Button* left = nullptr;
    Button* right = nullptr;
    Button* exit = nullptr;
    // The index of the one page shown, -1 for none, -2 for more than one.
    int Shown() const {
      // The first active page stores its index and a second turns it into -2, which further ones
      // keep. It reads each page's own flag, so the page is known even while the panel around it
      // is hidden.
      int shown = -1;
      for (size_t i = 0; i < pages.size(); ++i) {
        if (pages[i]->ownActive()) shown = shown == -1 ? static_cast<int>(i) : -2;
      }
      return shown;
    }
  };
  // Builds the whole menu with every field wired, then lets spoil break one of them. The
  // components are filled in inside the callback, so creation already meets the broken field.
  Panel MakePanel(int pages, const std::function<void(UIPanelController&)>& spoil = {}) {
    Panel p;
    Make("Menu", [&](GameObject& root) {
      root.Add<Canvas>();
      auto child = [&](const std::string& name, GameObject& parent) -> GameObject& {
        return world().CreateObject(name, &parent.transform());
      };
      p.open = &child("Open", root).Add<Button>();
      p.panel = &child("Panel", root);
      for (int i = 0; i < pages; ++i) p.pages.push_back(&child("Page " + std::to_string(i), *p.panel));
      p.left = &child("Left", *p.panel).Add<Button>();
      p.right = &child("Right", *p.panel).Add<Button>();
      p.exit = &child("Exit", *p.panel).Add<Button>();
      UIPanelController& c = root.Add<UIPanelController>();
      c.UIPanel = p.panel;
      for (GameObject* page : p.pages) c.Pages.push_back(page);
      c.LeftButton = p.left;
      c.RightButton = p.right;
      c.ExitButton = p.exit;
      c.OpenButton = p.open;
      if (spoil) spoil(c);
      p.controller = &c;
    });
    return p;
  }
};

}  // namespace

TEST_F(UiUtilityTest, APagedPanelStartsHiddenOnItsFirstPageAndStepsWithoutWrapping) {
  Panel p = MakePanel(3);
  EXPECT_FALSE(p.panel->ownActive());
  EXPECT_EQ(p.Shown(), 0);
  p.open->Click();
  EXPECT_TRUE(p.panel->ownActive());
  p.left->Click();  // at the first page: nothing
  EXPECT_EQ(p.Shown(), 0);
  // From page 0 of three, the first two clicks lead to 1 and 2, and the third stays at 2.
  const int afterNext[] = {1, 2, 2};
  for (int expected : afterNext) {
    p.right->Click();
    EXPECT_EQ(p.Shown(), expected);
  }
  // Shows that the left button steps back when it can, and the click after it returns to the last
  // page, so that reopening is tested on a page other than the first.
  p.left->Click();
  EXPECT_EQ(p.Shown(), 1);
  p.right->Click();
  // Closed and opened again, it shows the page last viewed.
  p.exit->Click();
  EXPECT_FALSE(p.panel->ownActive());
  p.open->Click();
  EXPECT_TRUE(p.panel->ownActive());
  EXPECT_EQ(p.Shown(), 2);
  EXPECT_EQ(p.controller->currentPage(), 2);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(UiUtilityTest, APagedPanelWithoutPagesShowsNoneAndItsButtonsDoNothing) {
  Panel p = MakePanel(0);
  p.open->Click();
  p.right->Click();
  p.left->Click();
  // The index stays 0 although there is no page 0; neither button may move it when the list is
  // empty.
  EXPECT_EQ(p.controller->currentPage(), 0);
  EXPECT_TRUE(p.panel->ownActive());
  EXPECT_EQ(Errors(), 0);
}

TEST_F(UiUtilityTest, ButtonsThatOutliveTheirComponentsCallNothing) {
  Panel p = MakePanel(2);
  // Only the component goes; the buttons are objects of their own and can still be clicked.
  world().Destroy(p.controller);
  Frames(1);  // gone at the end of the frame
  p.open->Click();
  p.right->Click();
  EXPECT_FALSE(p.panel->ownActive());
  // The handlers are taken off the buttons and not merely skipped, so nothing is left that could
  // call into the removed component.
  EXPECT_EQ(p.open->onClick.size(), 0u);
  EXPECT_EQ(p.right->onClick.size(), 0u);
}

TEST_F(UiUtilityTest, AMissingPartOfThePagedPanelStopsTheStepWithALineNamingItAndTheStep) {
  const struct {
    const char* what;
    std::function<void(UIPanelController&)> spoil;
    std::string line;
    // Tells how far creation got. The right button is bound after the panel is checked and before
    // the exit button is, so a missing panel leaves it dead and a missing exit button does not.
    bool rightBound;
  } cases[] = {
      {"no panel", [](UIPanelController& c) { c.UIPanel = nullptr; },
       "UIPanelController on Menu: UIPanel is not assigned; creation stops", false},
      {"no exit button", [](UIPanelController& c) { c.ExitButton = nullptr; },
       "UIPanelController on Menu: ExitButton is not assigned; creation stops", true},
      {"an empty page", [](UIPanelController& c) { c.Pages[1] = nullptr; },
       "UIPanelController on Menu: Pages[1] is not assigned; UpdatePageVisibility stops", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh scene and an empty log for each case, so that the error read below is its own.
    world().LoadSceneNow(1);
    Log::Clear();
    Panel p = MakePanel(3, c.spoil);
    EXPECT_EQ(LastError(), c.line);
    p.right->Click();
    // With the empty page the click still moves the index to 1; it is the step showing the page
    // that stops.
    EXPECT_EQ(p.controller->currentPage(), c.rightBound ? 1 : 0);
  }
  // Showing a panel that is not there says which step could not be done.
  world().LoadSceneNow(1);
  Panel p = MakePanel(2, [](UIPanelController& c) { c.UIPanel = nullptr; });
  // The open button is bound even though the panel is missing, so the click gets as far as its own
  // report.
  p.open->Click();
  EXPECT_EQ(LastError(), "UIPanelController on Menu: UIPanel is not assigned; ShowUIPanel stops");
}

TEST_F(UiUtilityTest, TheCloseButtonHidesItsPanelAndSaysWhatIsMissing) {
  GameObject* panel = nullptr;
  Button* button = nullptr;
  ClosePanel* close = nullptr;
  Make("Close", [&](GameObject& root) {
    panel = &world().CreateObject("Panel", &root.transform());
    button = &root.Add<Button>();
    close = &root.Add<ClosePanel>();
    close->panel = panel;
    close->closeButton = button;
  });
  button->Click();
  EXPECT_FALSE(panel->ownActive());
  // The reference is looked at on each click, so clearing it after creation is noticed at the next
  // one.
  close->panel = nullptr;
  button->Click();
  EXPECT_EQ(LastError(), "Panel is not assigned!");

  Log::Clear();
  Make("Loose", [](GameObject& root) { root.Add<ClosePanel>(); });
  EXPECT_EQ(LastError(), "Close button is not assigned!");
  // Of the two missing references only the button is reported at creation; the panel would matter
  // on a click, and without a button there is none.
  EXPECT_EQ(Errors(), 1);
}

TEST_F(UiUtilityTest, TheToggledPanelFlipsItsOwnFlagEvenUnderAHiddenParent) {
  GameObject* panel = nullptr;
  GameObject* parent = nullptr;
  Button* toggle = nullptr;
  Button* hide = nullptr;
  Make("Toggler", [&](GameObject& root) {
    parent = &world().CreateObject("Parent", &root.transform());
    panel = &world().CreateObject("Panel", &parent->transform());
    toggle = &world().CreateObject("Toggle", &root.transform()).Add<Button>();
    hide = &world().CreateObject("Hide", &root.transform()).Add<Button>();
    ToggleUIPanel& t = root.Add<ToggleUIPanel>();
    t.panel = panel;
    t.toggleButton = toggle;
    t.hideButton = hide;
  });
  EXPECT_FALSE(panel->ownActive());  // hidden at creation
  // Under a hidden parent the panel is never active in the tree. A toggle that went by that state
  // would switch the panel on at every click; going by its own flag, the second click switches it
  // off.
  parent->SetActive(false);
  toggle->Click();
  EXPECT_TRUE(panel->ownActive());
  EXPECT_FALSE(panel->activeInTree());
  toggle->Click();
  EXPECT_FALSE(panel->ownActive());
  hide->Click();  // already hidden: stays so
  EXPECT_FALSE(panel->ownActive());
  toggle->Click();
  hide->Click();
  EXPECT_FALSE(panel->ownActive());

  Log::Clear();
  Button* lone = nullptr;
  Make("Lone", [&](GameObject& root) {
    lone = &root.Add<Button>();
    // The button is bound before the panel is found missing, so creation reports one line and the
    // click another.
    root.Add<ToggleUIPanel>().toggleButton = lone;
  });
  EXPECT_EQ(LastError(), "ToggleUIPanel on Lone: panel is not assigned; creation stops");
  lone->Click();
  EXPECT_EQ(LastError(), "ToggleUIPanel on Lone: panel is not assigned; TogglePanel stops");
}

TEST_F(UiUtilityTest, TheOneKeyShowsAndHidesACanvasThatStartsHiddenWhateverTheSceneSet) {
  Canvas* overlay = nullptr;
  Label* text = nullptr;
  Make("Overlay", [&](GameObject& root) {
    overlay = &root.Add<Canvas>();  // enabled in the scene
    GameObject& line = world().CreateObject("Frame Time", &root.transform());
    text = &line.Add<Label>();
    line.Add<FrameTimeLabel>().label = text;
    root.Add<ToggleCanvasVisibility>().targetCanvas = overlay;
  });
  // The component hides the canvas at creation although it was enabled when added.
  EXPECT_FALSE(overlay->enabled());
  Press(Key::Digit1);
  EXPECT_TRUE(overlay->enabled());
  // 1/60 s is 16.67 ms, shown with one decimal. The label is up to date as soon as the canvas
  // appears.
  EXPECT_EQ(text->text, "16.7 ms  60 fps");  // kDt is 1/60 s
  Press(Key::Keypad1);                       // the keypad's 1 is another key
  EXPECT_TRUE(overlay->enabled());
  Press(Key::Digit1);
  EXPECT_FALSE(overlay->enabled());
  // Without a canvas the key does nothing, and says nothing.
  Make("Nothing", [](GameObject& root) { root.Add<ToggleCanvasVisibility>(); });
  Press(Key::Digit1);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(UiUtilityTest, TheBobRisesFallsAndReturnsAlongASine) {
  // Quarter periods of 50 frames; the first step runs at creation with the last frame's time.
  const float dt = static_cast<float>(M_PI / 2.0 / 50.0);
  // Run before the label exists, so that the frame time its first step reads at creation is
  // already dt.
  engine->RunFrame(dt);
  RectFrame* frame = nullptr;
  Make("Play Label", [&](GameObject& root) {
    frame = &root.Add<RectFrame>();
    frame->anchoredPosition = {30, 40};
    root.Add<UIAnimationScript>();
  });
  // The height is 40 + 10 x sin(t): 50 at the top, 30 at the bottom and the start value in
  // between.
  const float expected[] = {50, 40, 30, 40};  // at pi/2, pi, 3pi/2 and 2pi seconds
  for (int quarter = 0; quarter < 4; ++quarter) {
    // The step at creation counts as the first of the 50, so the first quarter needs only 49 more.
    for (int i = 0; i < (quarter == 0 ? 49 : 50); ++i) engine->RunFrame(dt);
    EXPECT_NEAR(frame->anchoredPosition.y, expected[quarter], 1e-3f) << quarter;
    EXPECT_EQ(frame->anchoredPosition.x, 30.0f);
  }
  // Without a frame the bob stops at its first step and says where.
  Make("Bare", [](GameObject& root) { root.Add<UIAnimationScript>(); });
  EXPECT_EQ(LastError(), "UIAnimationScript on Bare: no RectFrame; the bobbing stops");
  // One more frame after the failure, to show that the stopped bob does not trip over the missing
  // frame.
  engine->RunFrame(dt);
}

TEST_F(UiUtilityTest, TheScalerFitsTheReferenceLayoutToTheScreen) {
  // The position scales on each axis by itself, the size by the smaller of the two ratios to 1980
  // x 1080. At 990 x 2160 the ratios are 0.5 and 2, so the scale is 0.5 and (100, 50) becomes (50,
  // 100). All ratios are powers of two, so the floats compare exactly.
  const struct {
    int width, height;
    float scale;
    Vector2 position;
  } screens[] = {
      {1980, 1080, 1.0f, {100, 50}},  {3960, 1080, 1.0f, {200, 50}}, {990, 1080, 0.5f, {50, 50}},
      {3960, 2160, 2.0f, {200, 100}}, {990, 2160, 0.5f, {50, 100}},
  };
  for (const auto& s : screens) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    // Set before the element is made: no frame runs in this test, so the scaling seen is the one
    // done at creation.
    Input::SetScreenSize(s.width, s.height);
    RectFrame* frame = nullptr;
    Make("Element", [&](GameObject& root) {
      root.Add<Canvas>();
      frame = &root.Add<RectFrame>();
      frame->anchoredPosition = {100, 50};
      root.Add<UIPositionScaler>();
    });
    EXPECT_EQ(frame->scale().x, s.scale);
    EXPECT_EQ(frame->scale().y, s.scale);
    // Only the two screen axes are scaled.
    EXPECT_EQ(frame->transform().localScale().z, 1.0f);
    EXPECT_EQ(frame->anchoredPosition.x, s.position.x);
    EXPECT_EQ(frame->anchoredPosition.y, s.position.y);
  }
}

TEST_F(UiUtilityTest, TheScalerScalesFromTheDesignPositionAtEverySizeChange) {
  Input::SetScreenSize(1980, 1080);
  RectFrame* frame = nullptr;
  UIPositionScaler* scaler = nullptr;
  Make("Canvas", [&](GameObject& root) {
    root.Add<Canvas>();
    GameObject& element = world().CreateObject("Element", &root.transform());
    frame = &element.Add<RectFrame>();
    frame->SetAnchors({0.1f, 0.1f}, {0.3f, 0.2f});  // stretched: its size follows the screen
    frame->anchoredPosition = {100, 50};
    scaler = &element.Add<UIPositionScaler>();
  });
  Frames(1);  // the first layout only records the size
  // Twice the reference width at the reference height: x doubles to 200, while the scale stays at
  // the smaller ratio, 1.
  Input::SetScreenSize(3960, 1080);
  Frames(1);
  EXPECT_EQ(frame->anchoredPosition.x, 200.0f);
  Input::SetScreenSize(3960, 2160);
  Frames(1);
  EXPECT_EQ(frame->anchoredPosition.x, 200.0f);  // not 400: from the design position again
  EXPECT_EQ(frame->anchoredPosition.y, 100.0f);
  EXPECT_EQ(frame->scale().x, 2.0f);
  // Calling it by hand is harmless because it starts from the stored design position, not from the
  // current one.
  scaler->ScalePositionAndSize();  // a call without a change moves nothing
  EXPECT_EQ(frame->anchoredPosition.x, 200.0f);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(UiUtilityTest, TheScalerLeavesAnElementAloneWithoutAFrameOrAReferenceSize) {
  // Twice the reference on both axes, so a scaler that ran in spite of the fault would show in the
  // values checked below.
  Input::SetScreenSize(3960, 2160);
  Make("Bare", [](GameObject& root) { root.Add<UIPositionScaler>(); });
  EXPECT_EQ(LastError(), "UIPositionScaler: No RectFrame found on Bare");

  // One axis is zero at a time, so a check of only one of them would be caught.
  for (Vector2 reference : {Vector2{0, 1080}, Vector2{1980, 0}}) {
    Log::Clear();
    RectFrame* frame = nullptr;
    Make("Zero", [&](GameObject& root) {
      root.Add<Canvas>();
      frame = &root.Add<RectFrame>();
      frame->anchoredPosition = {100, 50};
      root.Add<UIPositionScaler>().referenceResolution = reference;
    });
    EXPECT_EQ(LastError(),
              "UIPositionScaler on Zero: referenceResolution must be above 0 on both axes; the "
              "element is left as "
              "it is");
    EXPECT_EQ(frame->scale().x, 1.0f);
    EXPECT_EQ(frame->anchoredPosition.x, 100.0f);
    EXPECT_EQ(frame->anchoredPosition.y, 50.0f);
  }
}

TEST_F(UiUtilityTest, TheLinkButtonHandsItsAddressToTheHandlerAndARefusedOneIsReported) {
  TempFolder home;
  const std::string handler = home / "handler.sh";
  const std::string got = home / "got.txt";
  // The handler gets the address as its first argument. printf '%s' writes it without a line
  // break, so the file can be compared with the address as it is.
  ASSERT_TRUE(WriteFileAtomic(handler, "#!/bin/sh\nprintf '%s' \"$1\" > '" + got + "'\n"));
  ::chmod(handler.c_str(), 0755);
  // The handler is a process-wide setting, so the test replaces it again at its end.
  SetLinkHandler(handler);
  Button* button = nullptr;
  OpenUrlOnClick* link = nullptr;
  Make("Community", [&](GameObject& root) {
    button = &root.Add<Button>();
    link = &root.Add<OpenUrlOnClick>();
  });
  // The address comes from the configuration at creation; setting the field afterwards overrides
  // it for the next click.
  EXPECT_EQ(link->url, Game().config.communityUrl);
  link->url = "https://forum.example.org/c/shamble";
  button->Click();
  // The handler runs as a process of its own, so its file may be read only after this wait. The
  // result is the number of handlers waited for.
  EXPECT_EQ(WaitForLinkHandlers(), 1);
  EXPECT_EQ(ReadTextFile(got).value_or(""), "https://forum.example.org/c/shamble");

  link->url = "file:///etc/passwd";
  button->Click();
  EXPECT_EQ(LastError(),
            "Open link: refused \"file:///etc/passwd\": only http, https and mailto addresses are opened");
  // No process was started for the refused address, so there is none to wait for.
  EXPECT_EQ(WaitForLinkHandlers(), 0);
  SetLinkHandler("");
}

}  // namespace shamble::test

namespace shamble::test {

using UiTestScene = RunnerTest;

// The real templates in the scene "UiTest", headless: the help panel opens on its first page from
// its button, steps to the second, and the 1 key shows the frame-time overlay.
TEST_F(UiTestScene, TheHelpPanelOpensAndStepsAndTheOverlayShowsOnOne) {
  // How to play at the lower left, then the panel's next button at the lower right.
  const std::string script = Script(R"([
    {"t": 0.2, "mouse": [0.08, 0.05]}, {"t": 0.2, "button": "left", "down": true},
    {"t": 0.3, "button": "left", "down": false},
    {"t": 0.5, "mouse": [0.9, 0.1]}, {"t": 0.5, "button": "left", "down": true},
    {"t": 0.6, "button": "left", "down": false},
    {"t": 0.8, "key": "1", "down": true}, {"t": 0.9, "key": "1", "down": false}])",
                                    "clicks.json");
  // The mouse positions in the script are fractions of the window, measured from the lower left,
  // and its times are in seconds. The last key goes up at 0.9, so 1.2 seconds leave some frames
  // for the result to settle.
  const nlohmann::json dump =
      Run({"--scene", "UiTest", "--size", "1280x720", "--input", script, "--seconds", "1.2"});
  ASSERT_TRUE(dump.is_object());
  // Objects sharing a name overwrite one another, the last one staying. A name that is absent
  // yields a null value, which fails the comparisons below.
  std::map<std::string, nlohmann::json> byName;
  for (const auto& o : dump["objects"]) byName[o["name"]] = o;
  EXPECT_EQ(byName["Panel"]["activeSelf"], true);
  for (int page = 1; page <= 6; ++page) {
    // One step from the first page: page 2 must be on and the other five off. The pages in the
    // scene count from 1, unlike the index in the component.
    EXPECT_EQ(byName["Page " + std::to_string(page)]["activeSelf"], page == 2) << page;
  }
  // Stays false when the overlay or its canvas is absent, so a missing object fails the test as
  // well as a hidden one.
  bool overlayShown = false;
  for (const auto& c : byName["FrameTimeOverlay"]["components"]) {
    if (c["type"] == "Canvas") overlayShown = c["enabled"];
  }
  EXPECT_TRUE(overlayShown);
  std::string url;
  for (const auto& c : byName["Community"]["components"]) {
    if (c["type"] == "OpenUrlOnClick") url = c["fields"]["url"];
  }
  EXPECT_EQ(url, "https://forum.shamble.game/");  // data/config.json
  for (const auto& line : dump["log"]) EXPECT_NE(line["level"], "error") << line["text"];
}

}  // namespace shamble::test
