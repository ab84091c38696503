/*
 * Records input sessions to a file, replays the file and expects the same frame descriptions
 * again. A session comes from a script or from direct calls on the InputState; after each frame is
 * complete the recorder captures it, and Close has to succeed before the file is loaded for the
 * replay. What action and set handlers do is gathered in `fired` and added to the frame's
 * description, so a handler that runs in the wrong frame, or not at all, also breaks the
 * comparison.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/input/InputProbe.h"
#include "platform/input/InputRecorder.h"

namespace shamble::test {
namespace {

class InputRecorderTest : public ::testing::Test {
 protected:
  // Submit is bound to the Return key, so pressing the key fires it. Toggle has no key and fires
  // only when a script names the action.
  InputRecorderTest() {
    Log::Clear();
    state.actions().Bind("Submit", {Key::Return});
    state.actions().AddHandler("Submit", [this] { fired += " Submit"; });
    state.actions().AddHandler("Toggle", [this] { fired += " Toggle"; });
  }
  // std::remove merely returns an error when there is no such file, so a test that never writes to
  // `path` can end here too.
  ~InputRecorderTest() override { std::remove(path.c_str()); }

  // Runs `frames` frames of 1/60 s from `source`, recording when `recorder` is given.
  std::vector<std::string> Run(ScriptedInput& source, int frames, InputRecorder* recorder) {
    // The value is added as JSON text, for example " set Player.curHP=100". Returning true accepts
    // the event.
    source.OnSet([this](const std::string& name, const nlohmann::json& value, std::string&) {
      fired += " set " + name + "=" + value.dump();
      return true;
    });
    std::vector<std::string> seen;
    for (int k = 0; k < frames; ++k) {
      const double start = static_cast<double>(k) / 60.0;
      // Handlers run inside Poll, so the string is emptied before it; otherwise a frame would also
      // show what earlier frames fired.
      fired.clear();
      state.Poll(&source, k, start);
      // Capture comes after Poll, when the frame's events have been applied to `state`.
      if (recorder) recorder->Capture(start, 1.0 / 60.0, state);
      seen.push_back(Describe(state) + fired);
    }
    return seen;
  }

  // Starts from a reset state with the constructor's binding and handlers set up again, so that
  // differences can only come from the recording.
  std::vector<std::string> Replay(int frames) {
    state.Reset();
    state.actions().Bind("Submit", {Key::Return});
    state.actions().AddHandler("Submit", [this] { fired += " Submit"; });
    state.actions().AddHandler("Toggle", [this] { fired += " Toggle"; });
    auto replay = ScriptedInput::Load(path);
    EXPECT_NE(replay, nullptr);
    // A recording that does not load gives an empty list, which fails the caller's comparison
    // instead of dereferencing null.
    return replay ? Run(*replay, frames, nullptr) : std::vector<std::string>{};
  }

  InputState state;
  std::string fired;
  // The running test's name is part of the file name, so tests run side by side do not overwrite
  // each other's recordings.
  std::string path = ::testing::TempDir() + "shamble_input_recording_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json";
};

TEST_F(InputRecorderTest, ReplayingTheRecordingOfAScriptedSessionGivesTheSameFrames) {
  const auto script = ScriptedInput::FromText(Script(R"(
      {"t": 0.0, "key": "W", "down": true}, {"t": 0.045, "key": "Return", "down": true},
      {"t": 0.05, "key": "Return", "down": false}, {"t": 0.2, "key": "W", "down": false},
      {"t": 0.02, "mouse": [0.3333333, 0.7]}, {"t": 0.1, "button": "right", "down": true},
      {"t": 0.1, "button": "right", "down": false}, {"t": 0.12, "wheel": -1}, {"t": 0.12, "wheel": 0.5},
      {"t": 0.05, "touch": 0, "x": 0.1, "y": 0.2, "phase": "began"},
      {"t": 0.06, "touch": 1, "x": 0.9, "y": 0.1, "phase": "began"},
      {"t": 0.1, "touch": 0, "x": 0.15, "y": 0.2, "phase": "moved"},
      {"t": 0.15, "touch": 0, "phase": "ended"}, {"t": 0.2, "touch": 1, "x": 0.8, "y": 0.1, "phase": "canceled"},
      {"t": 0.13, "text": "quzm"}, {"t": 0.13, "text": " marbleknot"}, {"t": 0.14, "action": "Toggle"},
      {"t": 0.1, "set": "Player.curHP", "value": 100}, {"t": 0.1, "set": "MainMenu.MONEY", "value": [1, "x"]})"),
                                              "session.json");
  ASSERT_NE(script, nullptr);
  InputRecorder recorder(path);
  // An event takes effect in the first frame that starts at or after its time. Return goes down at
  // 0.045 s and up at 0.05 s, so both land in frame 3, which starts at 3/60 = 0.05 s. Toggle at
  // 0.14 s lands in frame 9, at 0.15 s.
  const auto original = Run(*script, 20, &recorder);
  ASSERT_TRUE(recorder.Close());
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Input recording " + path + ": "));

  EXPECT_EQ(Replay(20), original);
  // The recording is not empty of meaning: the session had key, touch and action frames.
  EXPECT_NE(original[3].find("Return:hdu"), std::string::npos) << original[3];
  EXPECT_NE(original[9].find(" Toggle"), std::string::npos) << original[9];
}

TEST_F(InputRecorderTest, ALiveSessionInPixelsReplaysToTheSamePixels) {
  state.SetScreenSize(1280, 720);
  InputRecorder recorder(path);
  // Scripts give positions as fractions of the screen, and these pixels do not divide evenly by
  // 1280 or 720, so they show whether the way to a fraction and back loses anything.
  const Vector2 odd[] = {{333.5f, 701.25f}, {1.0f / 3.0f, 719.9f}, {1279.0f, 0.1f}};
  std::vector<std::string> original;
  for (int k = 0; k < 6; ++k) {
    const double start = static_cast<double>(k) / 60.0;
    fired.clear();
    // No source is polled here, so the loop does the steps itself: open the frame, apply the
    // events, then dispatch the actions. Dispatching has to come before the description is taken,
    // or Submit would be missing from frame 3, where Return is pressed.
    state.BeginFrame();
    if (k < 3) state.MoveMouse(odd[k]);
    if (k == 0) state.BeginTouch(7, odd[2]);
    if (k == 1) state.MoveTouch(7, odd[1]);
    if (k == 2) state.EndTouch(7, odd[0]);
    if (k == 3) state.PressKey(Key::Return);
    if (k == 4) state.PressButton(2);
    if (k == 5) state.Type("é");
    state.DispatchActions();
    recorder.Capture(start, 1.0 / 60.0, state);
    original.push_back(Describe(state) + fired);
  }
  ASSERT_TRUE(recorder.Close());
  EXPECT_EQ(Replay(6), original);
  // Looks at the position itself, not the six digits Describe prints. Frame 2 made the last move,
  // to odd[2].
  EXPECT_EQ(state.mousePosition(), odd[2]);
}

TEST_F(InputRecorderTest, APadSessionIsRecordedAsThePadsEventsAndReplaysToTheSameTouchesAndPointer) {
  // A level's frames (the pad presses virtual touches), then the menu's (it moves the mouse).
  const auto script = ScriptedInput::FromText(Script(R"(
      {"t": 0.0, "stick": "left", "x": 0.8, "y": 0.6}, {"t": 0.02, "padButton": "a", "down": true},
      {"t": 0.05, "trigger": "right", "pull": 1}, {"t": 0.05, "padButton": "a", "down": false},
      {"t": 0.07, "padButton": "start", "down": true}, {"t": 0.07, "pad": 1, "padButton": "down", "down": true},
      {"t": 0.09, "stick": "right", "x": -0.25, "y": 0.5, "pad": 1}, {"t": 0.1, "trigger": "right", "pull": 0},
      {"t": 0.1, "stick": "left", "x": 0, "y": 0}, {"t": 0.12, "padButton": "start", "down": false},
      {"t": 0.15, "set": "Menu.pointer", "value": true}, {"t": 0.17, "stick": "left", "x": 1, "y": 0},
      {"t": 0.2, "padButton": "a", "down": true}, {"t": 0.25, "gamepads": 1}, {"t": 0.3, "touchScreen": true})"),
                                              "pad.json");
  ASSERT_NE(script, nullptr);
  // The script's only set event, at 0.15 s, switches the pads from pressing touches to moving the
  // pointer. The replay needs the same handler, or its later frames would go on pressing touches.
  script->OnSet([this](const std::string&, const nlohmann::json& value, std::string&) {
    state.SetGamepadPointer(value.get<bool>());
    return true;
  });
  // Run would install its own OnSet handler, which only notes the value and does not switch the
  // pointer on, so this test has its own loop.
  const auto run = [this](ScriptedInput& source, InputRecorder* recorder) {
    std::vector<std::string> seen;
    for (int k = 0; k < 20; ++k) {
      const double start = static_cast<double>(k) / 60.0;
      state.Poll(&source, k, start);
      if (recorder) recorder->Capture(start, 1.0 / 60.0, state);
      seen.push_back(Describe(state));
    }
    return seen;
  };
  InputRecorder recorder(path);
  const auto original = run(*script, &recorder);
  ASSERT_TRUE(recorder.Close());

  // What the pads made of it: the stick's and fire's fingers in the level, the pointer after.
  EXPECT_NE(original[2].find("touch1000:"), std::string::npos) << original[2];
  // The a button goes down at 0.02 s, after frame 1 has started at about 0.017 s, so frame 2 is
  // the first to see it.
  EXPECT_NE(original[2].find("touch1001:began"), std::string::npos) << original[2];
  EXPECT_NE(original[5].find("pad0.start:hd"), std::string::npos) << original[5];
  EXPECT_NE(original[5].find("pad1.down:hd"), std::string::npos) << original[5];
  // The a button goes down again at 0.2 s, now in pointer mode, and is never let go, so the left
  // mouse button is still held in the last frame.
  EXPECT_NE(original[19].find("button0:h"), std::string::npos) << original[19];
  EXPECT_EQ(original[19].find("pad1"), std::string::npos) << original[19];  // unplugged
  // The recording holds the pads, not the touches and clicks made from them: replaying both
  // would press every finger twice.
  for (const InputEvent& event : recorder.events()) {
    EXPECT_NE(event.kind, InputEventKind::Touch);
    EXPECT_NE(event.kind, InputEventKind::Button);
  }

  state.Reset();
  auto replay = ScriptedInput::Load(path);
  ASSERT_NE(replay, nullptr);
  replay->OnSet([this](const std::string&, const nlohmann::json& value, std::string&) {
    state.SetGamepadPointer(value.get<bool>());
    return true;
  });
  EXPECT_EQ(run(*replay, nullptr), original);
  EXPECT_FALSE(Log::Contains(LogLevel::Warning, "Input script"));
}

TEST_F(InputRecorderTest, AFileThatCannotBeWrittenIsAnErrorLine) {
  InputRecorder recorder("/nonexistent/folder/recording.json");
  EXPECT_FALSE(recorder.Close());
  // A second Close must go on reporting the failure.
  EXPECT_FALSE(recorder.Close());
  EXPECT_TRUE(Log::Contains(LogLevel::Error,
                            "Input recording /nonexistent/folder/recording.json: could not be written"));
}

}  // namespace
}  // namespace shamble::test
