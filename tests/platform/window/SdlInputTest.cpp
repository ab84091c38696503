/*
 * Checks how SDL events become the game's input state: keys, mouse, touches, window focus and
 * gamepads. Most tests hand events straight to SdlInput through Feed and read the result from
 * InputState, while Next starts a new frame so that one-frame facts such as a press or a touch
 * phase move on. The queue and gamepad tests go through SdlInput::BeginFrame instead, which polls
 * SDL itself. Screen positions follow from the 800 by 600 size set in the fixture, with y turned
 * to count from the bottom.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/input/InputState.h"
#include "platform/input/sdl/SdlInput.h"

namespace shamble {

namespace {

// SDL's event queue and game controllers work without a display on the dummy video driver.
class SdlInputTest : public ::testing::Test {
 protected:
  // Runs once before the first fixture is built, so the driver is chosen before any SdlInput
  // exists. The last argument overwrites a value already in the environment.
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
  // The size must be set before any touch is fed, because finger events carry fractions of the
  // screen. BeginFrame then opens the first frame, so tests can feed at once.
  SdlInputTest() {
    state.SetScreenSize(800, 600);
    state.BeginFrame();
  }
  // Moves only the state on and leaves SDL's queue unpolled, so a test decides exactly which
  // events fall in which frame.
  void Next() { state.BeginFrame(); }
  void Feed(const SDL_Event& e) { input.HandleEvent(e, state); }
  // A frame's pads: the window reads them into the state, which plays them.
  void Pads(int64_t frame) {
    // The order matters: the pads must be read into the state before PlayGamepads can turn them
    // into touches.
    input.BeginFrame(frame, 0.0, state);
    state.PlayGamepads(0.0f);
  }
  // Inside the tests Key(...) calls this helper while Key::W still names the enum, since lookup
  // before :: ignores functions.
  static SDL_Event Key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat;
    return e;
  }
  // Coordinates are window pixels from the top-left, as SDL reports them. A `which` of
  // SDL_TOUCH_MOUSEID marks an event SDL made from a touch.
  static SDL_Event Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
  }
  static SDL_Event Motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
  }
  // Here x and y are fractions from 0 to 1, measured from the top-left. The default device only
  // has to differ from SDL_MOUSE_TOUCHID, which would mark the finger as made from the mouse.
  static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  SdlInput input;
  InputState state;
};

}  // namespace

TEST_F(SdlInputTest, KeysGoByOurNamesAndRepeatsAreIgnored) {
  Feed(Key(SDL_KEYDOWN, SDLK_w));
  Feed(Key(SDL_KEYDOWN, SDLK_KP_ENTER));
  Feed(Key(SDL_KEYDOWN, SDLK_F13));  // not one of ours
  EXPECT_TRUE(state.KeyWentDown(Key::W));
  EXPECT_TRUE(state.KeyWentDown(Key::KeypadEnter));
  Next();
  // The key is still down from the frame before, so a repeat must leave it held without counting
  // as a new press.
  Feed(Key(SDL_KEYDOWN, SDLK_w, 1));
  EXPECT_TRUE(state.KeyHeld(Key::W));
  EXPECT_FALSE(state.KeyWentDown(Key::W));
  Feed(Key(SDL_KEYUP, SDLK_w));
  EXPECT_TRUE(state.KeyWentUp(Key::W));
  EXPECT_FALSE(state.KeyHeld(Key::W));
}

TEST_F(SdlInputTest, TheMouseCountsFromTheBottomLeftAndMouseEventsMadeFromTouchesAreIgnored) {
  Feed(Motion(10, 0));
  // Pixel rows flip as 600 - 1 - y, so the top row 0 becomes 599 and the bottom row 599 becomes 0.
  EXPECT_EQ(state.mousePosition(), (Vector2{10, 599}));
  Feed(Motion(300, 300, SDL_TOUCH_MOUSEID));
  Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 300, 300, SDL_TOUCH_MOUSEID));
  EXPECT_EQ(state.mousePosition(), (Vector2{10, 599}));
  EXPECT_FALSE(state.ButtonHeld(0));

  // SDL's right button is button 1 in the state. No motion came first, so the position must be
  // taken from the button event itself.
  Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 799, 599));
  EXPECT_TRUE(state.ButtonWentDown(1));
  EXPECT_EQ(state.mousePosition(), (Vector2{799, 0}));

  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = -1;
  Feed(wheel);
  EXPECT_EQ(state.wheel(), -1.0f);
  // A flipped wheel reports the opposite sign, so -1 must read as +1.
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  Next();
  Feed(wheel);
  EXPECT_EQ(state.wheel(), 1.0f);
}

TEST_F(SdlInputTest, TouchesHavePixelsFromTheBottomLeftAndPhases) {
  Feed(Finger(SDL_FINGERDOWN, 42, 0.25f, 0.25f));
  Feed(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));  // made up from the mouse
  ASSERT_EQ(state.TouchCount(), 1);
  const int id = state.TouchAt(0).fingerId;
  // 0.25 of 800 is 200, and (1 - 0.25) of 600 is 450. Unlike mouse pixels, fractions flip without
  // the extra 1.
  EXPECT_EQ(state.TouchAt(0).position, (Vector2{200, 450}));
  EXPECT_EQ(state.TouchAt(0).phase, TouchPhase::Began);
  Next();
  EXPECT_EQ(state.TouchAt(0).phase, TouchPhase::Stationary);
  Feed(Finger(SDL_FINGERMOTION, 42, 0.5f, 0.75f));
  EXPECT_EQ(state.TouchAt(0).phase, TouchPhase::Moved);
  EXPECT_EQ(state.TouchAt(0).position, (Vector2{400, 150}));
  Next();
  Feed(Finger(SDL_FINGERUP, 42, 0.5f, 0.75f));
  EXPECT_EQ(state.TouchAt(0).phase, TouchPhase::Ended);
  EXPECT_EQ(state.TouchAt(0).fingerId, id);
}

TEST_F(SdlInputTest, AFingerHeldOnTheJoystickAndAQuickTapOfFireBothReachTheGame) {
  // The browser's SDL gives every finger of the screen one device and small finger ids, and a
  // tap lifted before the next frame arrives in the same poll as its press.
  constexpr SDL_TouchID kScreen = 1;
  Feed(Finger(SDL_FINGERDOWN, 0, 0.1f, 0.9f, kScreen));
  Next();
  Feed(Finger(SDL_FINGERMOTION, 0, 0.12f, 0.88f, kScreen));
  Feed(Finger(SDL_FINGERDOWN, 1, 0.875f, 0.75f, kScreen));
  // Press and release land in one frame. The touch must still show Began here and Ended only in
  // the next frame, or a game that looks once per frame would miss the tap.
  Feed(Finger(SDL_FINGERUP, 1, 0.875f, 0.75f, kScreen));
  ASSERT_EQ(state.TouchCount(), 2);
  EXPECT_EQ(state.TouchAt(0).phase, TouchPhase::Moved);
  EXPECT_EQ(state.TouchAt(1).phase, TouchPhase::Began);
  EXPECT_EQ(state.TouchAt(1).position, (Vector2{700, 150}));
  EXPECT_NE(state.TouchAt(0).fingerId, state.TouchAt(1).fingerId);
  Next();
  ASSERT_EQ(state.TouchCount(), 2);
  EXPECT_EQ(state.TouchAt(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(state.TouchAt(1).phase, TouchPhase::Ended);
  // The browser hands the lifted finger's id to the next tap, which is a new touch.
  const int firstTap = state.TouchAt(1).fingerId;
  // This frame retires the ended tap, so the new one takes index 1 again and the count stays at 2.
  Next();
  Feed(Finger(SDL_FINGERDOWN, 1, 0.875f, 0.75f, kScreen));
  ASSERT_EQ(state.TouchCount(), 2);
  EXPECT_EQ(state.TouchAt(1).phase, TouchPhase::Began);
  EXPECT_NE(state.TouchAt(1).fingerId, firstTap);
}

TEST_F(SdlInputTest, TheMouseCanPlayAsOneTouch) {
  input.SetMouseAsTouch(true);
  Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 700, 500));
  EXPECT_FALSE(state.ButtonHeld(0));
  ASSERT_EQ(state.TouchCount(), 1);
  EXPECT_EQ(state.TouchAt(0).fingerId, SdlInput::kMouseFinger);
  // The mouse touch keeps the pixel flip: 600 - 1 - 500 is 99.
  EXPECT_EQ(state.TouchAt(0).position, (Vector2{700, 99}));
  Next();
  Feed(Motion(710, 500));
  EXPECT_EQ(state.TouchAt(0).phase, TouchPhase::Moved);
  Next();
  Feed(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 710, 500));
  EXPECT_EQ(state.TouchAt(0).phase, TouchPhase::Ended);
  Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 0, 0));
  EXPECT_TRUE(state.ButtonHeld(1));  // only the left button is the finger
}

TEST_F(SdlInputTest, QueuedEventsArePolledAndTheRestGoToTheWindow) {
  int quits = 0;
  input.SetOtherEventHandler([&quits](const SDL_Event& e) { quits += e.type == SDL_QUIT; });
  SDL_Event key = Key(SDL_KEYDOWN, SDLK_x);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&key), 1);
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  Next();
  // This call polls the queue: the key goes to the state, and the quit event, which is not input,
  // goes to the handler.
  input.BeginFrame(0, 0.0, state);
  EXPECT_TRUE(state.KeyWentDown(Key::X));
  EXPECT_EQ(quits, 1);
}

// The player's attention: a window that loses the focus (or a hidden web page, or a minimised
// window) is seen in that frame, and the window's own handler still hears of it.
TEST_F(SdlInputTest, TheWindowLosingTheFocusIsSeenInItsFrame) {
  int windowEvents = 0;
  input.SetOtherEventHandler(
      [&windowEvents](const SDL_Event& e) { windowEvents += e.type == SDL_WINDOWEVENT; });
  const struct {
    Uint8 away, back;
  } cases[] = {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
               {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN},
               {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}};
  for (const auto [away, back] : cases) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = away;
    Next();
    Feed(e);
    // The cast prints the event code as a number, since a Uint8 would be streamed as a character.
    EXPECT_FALSE(state.focused()) << int(away);
    EXPECT_TRUE(state.lostFocus()) << int(away);
    // Losing the focus is reported for one frame only, while focused() stays false until the
    // matching return event.
    Next();
    EXPECT_FALSE(state.lostFocus()) << "one frame";
    e.window.event = back;
    Feed(e);
    EXPECT_TRUE(state.focused());
  }
  // Three cases with two events each make 6, so the handler hears of the return as well as the
  // loss.
  EXPECT_EQ(windowEvents, 6);
}

TEST_F(SdlInputTest, AVirtualGamepadPlaysThroughTouches) {
  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                               SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  SDL_Joystick* stick = SDL_JoystickOpen(device);
  ASSERT_TRUE(stick) << SDL_GetError();
  Next();
  Pads(0);  // the device-added event opens it
  ASSERT_EQ(input.gamepadCount(), 1);

  // Virtual axes and buttons are set before Pads, whose poll lets SDL pick them up. 32767 is the
  // stick's full right.
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
  Next();
  Pads(1);
  ASSERT_EQ(state.TouchCount(), 2);
  const Touch& joystick = state.TouchAt(0);
  const Touch& fire = state.TouchAt(1);
  EXPECT_EQ(joystick.fingerId, SdlInput::kFirstGamepadFinger);
  // On the 800 pixel width the stick's finger must lie between 120 and 240, while fire sits at
  // (720, 90).
  EXPECT_GT(joystick.position.x, 0.15f * 800);
  EXPECT_LT(joystick.position.x, 0.3f * 800);
  EXPECT_NEAR(fire.position.x, 0.9f * 800, 1e-3f);
  EXPECT_NEAR(fire.position.y, 0.15f * 600, 1e-3f);

  EXPECT_TRUE(state.PadButtonWentDown(0, PadButton::A));
  EXPECT_FALSE(state.PadButtonHeld(PadButton::Start));

  // The right trigger fires too; letting go of both lifts the finger.
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 0);
  // The trigger goes down in the same frame as A comes up, so fire is never released and its
  // finger stays Stationary.
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  Next();
  Pads(2);
  EXPECT_EQ(state.TouchAt(1).phase, TouchPhase::Stationary);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 0);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_START, 1);
  Next();
  Pads(3);
  EXPECT_EQ(state.TouchAt(0).phase, TouchPhase::Ended);
  EXPECT_EQ(state.TouchAt(1).phase, TouchPhase::Ended);
  EXPECT_TRUE(state.PadButtonWentDown(PadButton::Start));  // the pause's button reads as itself

  SDL_JoystickClose(stick);
  SDL_JoystickDetachVirtual(device);
  // The removal is noticed at the next poll, so the pad counts drop only after Pads has run.
  Next();
  Pads(4);
  EXPECT_EQ(input.gamepadCount(), 0);
  EXPECT_EQ(state.gamepadCount(), 0);
  EXPECT_FALSE(state.PadButtonHeld(PadButton::Start));  // an unplugged pad holds nothing
}

}  // namespace shamble
