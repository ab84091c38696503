#include <imgui.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/gui/Gui.h"
#include "platform/gui/GuiContext.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "support/EngineFixture.h"

namespace shamble::test {
namespace {

constexpr float kWidth = 1920.0f;
constexpr float kHeight = 1080.0f;

// Until the frame loop drives the GUI pass itself, the script's source opens the GUI frame right
// after the frame's input is in, and the test closes it after the frame.
class GuiFramedInput : public InputSource {
 public:
  GuiFramedInput(std::unique_ptr<ScriptedInput> script, GuiContext& gui)
      : script_(std::move(script)), gui_(gui) {}
  void BeginFrame(int64_t frameIndex, double frameStartTime, InputState& state) override {
    if (script_) script_->BeginFrame(frameIndex, frameStartTime, state);
    gui_.BeginFrame(1.0f / 60.0f);
  }

 private:
  std::unique_ptr<ScriptedInput> script_;
  GuiContext& gui_;
};

class GuiPassTest : public EngineTest {
 protected:
  GuiPassTest() { Input::SetScreenSize(1920, 1080); }

  // Events as (frame, event members); each takes effect in the frame of that index.
  void Play(const std::vector<std::pair<int, std::string>>& events) {
    std::string text = R"({"version": 1, "events": [)";
    for (size_t i = 0; i < events.size(); ++i) {
      double t = events[i].first > 0 ? (events[i].first - 0.5) * kDt : 0.0;
      text += (i ? "," : "") + std::string(R"({"t": )") + std::to_string(t) + ", " + events[i].second + "}";
    }
    text += "]}";
    auto script = ScriptedInput::FromText(text, "gui.json");
    ASSERT_NE(script, nullptr) << text;
    source = std::make_unique<GuiFramedInput>(std::move(script), gui);
    engine->SetInputSource(source.get());
  }
  // A point of a top-left-origin rectangle as the screen fractions a script gives from the bottom-left.
  static std::string MouseAt(float x, float y) {
    return R"("mouse": [)" + std::to_string(x / kWidth) + ", " + std::to_string((kHeight - y) / kHeight) +
           "]";
  }
  void GuiFrames(int n) {
    for (int i = 0; i < n; ++i) {
      engine->RunFrame(kDt);
      gui.EndFrame();
    }
  }

  GuiContext gui;
  std::unique_ptr<GuiFramedInput> source;
};

// Two caption-less buttons side by side, as the main menu draws them.
class TwoButtons : public Component {
 public:
  std::vector<int64_t> clicksA, clicksB;
  void OnGui() override {
    GuiStyle style;
    if (Gui::Button({100, 100, 200, 100}, style)) clicksA.push_back(Time::FrameCount());
    if (Gui::Button({300, 100, 200, 100}, style)) clicksB.push_back(Time::FrameCount());
  }
};

TEST_F(GuiPassTest, ButtonReportsOneClickPerPressAndNoneWhileHeld) {
  TwoButtons* buttons = nullptr;
  engine->Start(AddScene("Menu", [&](World& w) { buttons = &w.CreateObject("Menu").Add<TwoButtons>(); }));
  Play({{0, MouseAt(200, 150)},
        {2, R"("button": "left", "down": true)"},  // held for six frames
        {8, R"("button": "left", "down": false)"},
        {10, R"("button": "left", "down": true)"},  // a scripted click: held one frame
        {11, R"("button": "left", "down": false)"},
        {13, R"("button": "left", "down": true)"},  // pressed on A, let go on B
        {14, MouseAt(400, 150)},
        {15, R"("button": "left", "down": false)"},
        {17, R"("touch": 0, "x": 0.2083, "y": 0.8611, "phase": "began")"},  // a tap on B in one frame
        {17, R"("touch": 0, "phase": "ended")"}});
  GuiFrames(22);
  EXPECT_EQ(buttons->clicksA, (std::vector<int64_t>{8, 11}));
  EXPECT_EQ(buttons->clicksB, (std::vector<int64_t>{18}));
}

class Console : public Component {
 public:
  std::string input;
  void OnGui() override { Gui::TextField({10, 5, kWidth - 20, 20}, input); }
};

TEST_F(GuiPassTest, TextFieldEditsItsStringAndTakesCodesChanges) {
  Console* console = nullptr;
  engine->Start(AddScene("Menu", [&](World& w) { console = &w.CreateObject("Console").Add<Console>(); }));
  Play({{2, R"("text": "quzm")"},
        {4, R"("key": "Backspace", "down": true)"},
        {5, R"("key": "Backspace", "down": false)"},
        {6, R"("text": "x")"},
        {8, R"("key": "Return", "down": true)"},  // Return lets the field go; it takes the keyboard back
        {9, R"("key": "Return", "down": false)"},
        {11, R"("text": " a")"}});
  GuiFrames(4);
  EXPECT_EQ(console->input, "quzm");
  GuiFrames(8);
  EXPECT_EQ(console->input, "quzx a");

  console->input.clear();  // what the console does on submit: the field shows it and types on
  GuiFrames(1);
  EXPECT_EQ(console->input, "");
  Play({{14, R"("text": "ok")"}});
  GuiFrames(4);
  EXPECT_EQ(console->input, "ok");
}

// The console's top bar: a box, then a transparent tint for the field drawn over it.
class TopBar : public Component {
 public:
  Color tint = Color::White();
  std::string input = "abc";
  void OnGui() override {
    GuiStyle box;
    box.background = Color::Red();
    Gui::Box({0, 0, kWidth, 30}, {}, box);
    Gui::SetBackgroundColor(tint);
    GuiStyle field;
    field.background = field.hoverBackground = field.activeBackground = Color::Green();
    Gui::TextField({10, 5, kWidth - 20, 20}, input, field);
  }
};

int CountVertices(const ImDrawData* data, ImU32 color) {
  int n = 0;
  for (int i = 0; i < data->CmdListsCount; ++i) {
    for (const ImDrawVert& v : data->CmdLists[i]->VtxBuffer) n += v.col == color;
  }
  return n;
}

TEST_F(GuiPassTest, BoxAndBackgroundTintShowInTheDrawData) {
  TopBar* bar = nullptr;
  engine->Start(AddScene("Menu", [&](World& w) { bar = &w.CreateObject("Bar").Add<TopBar>(); }));
  Play({});
  const ImU32 red = IM_COL32(255, 0, 0, 255);
  const ImU32 green = IM_COL32(0, 255, 0, 255);

  GuiFrames(2);
  const ImDrawData* data = gui.DrawData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(CountVertices(data, red), 4) << "the box is one filled rectangle";
  EXPECT_GT(CountVertices(data, green), 0) << "untinted, the field has its background";
  bool boxCorner = false;
  for (int i = 0; i < data->CmdListsCount; ++i) {
    for (const ImDrawVert& v : data->CmdLists[i]->VtxBuffer)
      boxCorner |= v.col == red && v.pos.x == kWidth && v.pos.y == 30;
  }
  EXPECT_TRUE(boxCorner) << "the box spans the screen's width from the top-left corner";

  bar->tint = Color::Clear();
  GuiFrames(1);
  EXPECT_EQ(CountVertices(gui.DrawData(), red), 4);
  EXPECT_EQ(CountVertices(gui.DrawData(), green), 0) << "a transparent tint hides the field's background";
}

TEST(GuiOutsidePassTest, ControlsOutsideTheGuiPassDoNothing) {
  Log::Clear();
  GuiContext gui;
  std::string text = "keep";
  EXPECT_FALSE(Gui::Button({0, 0, 10, 10}, GuiStyle{}));
  EXPECT_FALSE(Gui::TextField({0, 0, 10, 10}, text));
  EXPECT_EQ(text, "keep");
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "outside the GUI pass"));
  EXPECT_EQ(gui.DrawData(), nullptr);
}

}  // namespace
}  // namespace shamble::test
