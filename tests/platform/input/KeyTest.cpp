/*
 * Checks the table of key names in both directions, then the Input functions that look keys up by
 * name in one process-wide InputState. The facade tests drive that state directly through
 * Input::State() and read it back through Input, so their fixture resets it before and after each
 * test.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/Key.h"

namespace shamble::test {
namespace {

// KeyFromName can give only one key for a name, so two keys sharing a name would fail here for one
// of them.
TEST(Keys, EveryKeyHasItsOwnNameAndReadsBackFromIt) {
  for (int k = 0; k < kKeyCount; ++k) {
    const Key key = static_cast<Key>(k);
    ASSERT_NE(KeyName(key), nullptr);
    EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
  }
}

TEST(Keys, TheGamesKeyNamesAreKnownExactlyAsWritten) {
  const std::pair<const char*, Key> known[] = {
      {"W", Key::W},
      {"A", Key::A},
      {"1", Key::Digit1},
      {"Escape", Key::Escape},
      {"Return", Key::Return},
      {"Space", Key::Space},
      {"Keypad Enter", Key::KeypadEnter},
      {"Left Bracket", Key::LeftBracket},
      {"Right Bracket", Key::RightBracket},
      {"=", Key::Equals},
      {"\\", Key::Backslash},
      {"Left Arrow", Key::LeftArrow},
      {"Right Arrow", Key::RightArrow},
      {"F1", Key::F1},
  };
  for (const auto& [name, key] : known) EXPECT_EQ(KeyFromName(name), key) << name;
  // Matching is exact: case, inner spaces and a leading space all count, and nothing is trimmed.
  for (const char* wrong : {"w", "escape", "Keypad enter", "Enter", "LeftBracket", " W", ""})
    EXPECT_EQ(KeyFromName(wrong), std::nullopt) << wrong;
}

class InputFacade : public ::testing::Test {
 protected:
  InputFacade() {
    Input::Reset();
    Log::Clear();
  }
  ~InputFacade() override { Input::Reset(); }
};

TEST_F(InputFacade, ReadsTheProcessWideStateByName) {
  InputState& state = Input::State();
  state.BeginFrame();
  state.PressKey(Key::KeypadEnter);
  state.Scroll(-1.0f);
  EXPECT_TRUE(Input::Held("Keypad Enter"));
  EXPECT_TRUE(Input::Pressed("Keypad Enter"));
  EXPECT_FALSE(Input::Released("Keypad Enter"));
  EXPECT_FALSE(Input::Held("Return"));
  EXPECT_EQ(Input::Wheel(), -1.0f);
  // A new frame ends the press edge and zeroes the wheel, but the key stays held.
  state.BeginFrame();
  EXPECT_TRUE(Input::Held("Keypad Enter"));
  EXPECT_FALSE(Input::Pressed("Keypad Enter"));
  EXPECT_EQ(Input::Wheel(), 0.0f);
  EXPECT_TRUE(Log::Entries().empty());
}

// Six questions through two different functions give one line, so a misspelt name asked in every
// frame cannot flood the log.
TEST_F(InputFacade, AnUnknownNameIsOneErrorLineHoweverOftenItIsAsked) {
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_FALSE(Input::Pressed("Enterr"));
    EXPECT_FALSE(Input::Held("Enterr"));
  }
  ASSERT_EQ(Log::Entries().size(), 1u);
  EXPECT_EQ(Log::Entries()[0].text, "Input: unknown key \"Enterr\"");
}

TEST_F(InputFacade, ATouchOutsideTheListIsAnErrorLineAndADefaultTouch) {
  // Finger 4 is used because a default touch has finger 0; the two results below can then be told
  // apart.
  Input::State().BeginTouch(4, {10.0f, 20.0f});
  EXPECT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::TouchAt(0).fingerId, 4);
  EXPECT_EQ(Input::TouchAt(0).position, (Vector2{10.0f, 20.0f}));
  EXPECT_EQ(Input::TouchAt(1).fingerId, 0);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Input: no touch 1 (1 touches)"));
}

}  // namespace
}  // namespace shamble::test
