/*
 * Checks how named actions fire, from bound keys, from a script and by direct trigger. Handlers
 * append to the fixture's list of calls, so a test sees both how often and in which order they
 * ran. Input is written first and handlers run at the dispatch that closes the frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/InputProbe.h"
#include "platform/input/InputState.h"

namespace shamble::test {
namespace {

class InputActionTest : public ::testing::Test {
 protected:
  // One frame in which `write` is the source.
  template <class Write>
  void Frame(Write write) {
    // Beginning the frame first makes last frame's presses old, so a key still held no longer
    // counts as going down. Dispatching last lets handlers see all of this frame's input.
    state.BeginFrame();
    write(state);
    state.DispatchActions();
  }

  InputState state;
  std::vector<std::string> calls;
};

TEST_F(InputActionTest, ABoundKeyFiresItsActionOnceInTheFrameItGoesDown) {
  // Either key is enough to fire the action. The handler's text tells which one did it, as only a
  // new press of Return adds the suffix.
  state.actions().Bind("Submit", {Key::Return, Key::KeypadEnter});
  state.actions().AddHandler("Submit", [this] {
    // Handlers run after the frame's input is in: the key already reads as pressed.
    calls.push_back(state.KeyWentDown(Key::Return) ? "submit+return" : "submit");
  });
  Frame([](InputState& s) { s.PressKey(Key::Return); });
  Frame([](InputState&) {});  // held: no new firing
  Frame([](InputState& s) {
    s.ReleaseKey(Key::Return);
    s.PressKey(Key::KeypadEnter);
  });
  Frame([](InputState& s) { s.PressKey(Key::Space); });  // not bound
  EXPECT_EQ(calls, (std::vector<std::string>{"submit+return", "submit"}));
}

TEST_F(InputActionTest, BindingAgainReplacesTheKeys) {
  state.actions().Bind("Toggle", {Key::F1});
  state.actions().Bind("Toggle", {Key::BackQuote});
  state.actions().AddHandler("Toggle", [this] { calls.push_back("toggle"); });
  Frame([](InputState& s) { s.PressKey(Key::F1); });
  EXPECT_TRUE(calls.empty());
  Frame([](InputState& s) { s.PressKey(Key::BackQuote); });
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(InputActionTest, AScriptTriggersAnActionByNameInItsFrame) {
  state.actions().AddHandler("Submit", [this] { calls.push_back("submit"); });
  state.actions().AddHandler("ToggleConsole", [this] { calls.push_back("toggle"); });
  // Frames start at 0, 0.1 and 0.2 s, so all four events fall in the second one and the count goes
  // 0, 2, 2. Both handlers have run by the time the probe reads. An action without a handler
  // passes unnoticed.
  const auto seen = Play(
      Script(R"({"t": 0.1, "action": "ToggleConsole"}, {"t": 0.1, "text": "quzm"},
                                   {"t": 0.1, "action": "Submit"}, {"t": 0.1, "action": "Nobody"})"),
      3, 0.1, [this](const InputState&) { return std::to_string(calls.size()); }, state);
  EXPECT_EQ(seen, (std::vector<std::string>{"0", "2", "2"}));
  EXPECT_EQ(calls, (std::vector<std::string>{"toggle", "submit"}));
}

TEST_F(InputActionTest, RemovedHandlersAreNotCalledEvenWhenRemovedDuringTheDispatch) {
  int second = 0;
  int first = 0;
  // The handler removes itself and then goes on using its captures, so the dispatch must keep a
  // running handler alive after its removal. The ids are captured by reference because they are
  // known only once AddHandler has returned.
  first = state.actions().AddHandler("Submit", [&] {
    calls.push_back("first");
    state.actions().RemoveHandler(first);
    state.actions().RemoveHandler(second);
    state.actions().AddHandler("Submit", [this] { calls.push_back("added"); });
  });
  second = state.actions().AddHandler("Submit", [this] { calls.push_back("second"); });
  Frame([](InputState& s) { s.TriggerAction("Submit"); });
  // The handler added during the dispatch waits for the next one; were it called at once, "added"
  // would already be here.
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  Frame([](InputState& s) { s.TriggerAction("Submit"); });
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST_F(InputActionTest, ResetForgetsHandlersAndNeverHandsOutAnOldId) {
  const int old = state.actions().AddHandler("Submit", [this] { calls.push_back("old"); });
  state.Reset();
  const int fresh = state.actions().AddHandler("Submit", [this] { calls.push_back("fresh"); });
  EXPECT_NE(old, fresh);
  // If ids started over after Reset, the old id would equal the new one and this line would remove
  // the fresh handler.
  state.actions().RemoveHandler(old);
  Frame([](InputState& s) { s.TriggerAction("Submit"); });
  EXPECT_EQ(calls, (std::vector<std::string>{"fresh"}));
}

}  // namespace
}  // namespace shamble::test
