/*
 * Drives the two C-style calls a web page uses on the game: shamble_state, whose JSON text is
 * parsed here, and shamble_set_preference, which takes a key and a JSON value and answers 1 or 0.
 * Both meet the tests through the process-wide Preferences store, which the fixture opens on a
 * file in its own temporary folder. Results are checked from the outside, in the returned state,
 * the file on disk and the log.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/Registration.h"
#include "app/WebState.h"
#include "platform/data/TypeRegistry.h"
#include "platform/store/Files.h"
#include "platform/store/Preferences.h"
#include "state/GameState.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace shamble {

namespace {

class WebStateTest : public test::EngineTest {
 protected:
  WebStateTest() {
    // Looking for "Body" first keeps a second fixture in the same process from registering the
    // types again.
    if (!Types().Find("Body")) RegisterAllTypes(Types());
    Preferences::Open(home / "preferences.json");
  }
  // The body runs before home is destroyed, so the store is closed while its folder still exists.
  ~WebStateTest() override { Preferences::Close(); }
  // Without exceptions, broken text parses to a discarded value, which is neither null nor an
  // object, so it fails both kinds of check below.
  static nlohmann::json State() { return nlohmann::json::parse(shamble_state(), nullptr, false); }
  // The preferences file as the next program start reads it.
  nlohmann::json Stored() {
    auto text = ReadTextFile(home / "preferences.json");
    return text ? nlohmann::json::parse(*text, nullptr, false)["entries"] : nlohmann::json();
  }
  TempFolder home;
};

}  // namespace

TEST_F(WebStateTest, ThePageReadsTheRunningGamesSceneFramePlayerAndPreferences) {
  EXPECT_TRUE(State().is_null());  // no game runs yet
  {
    // The state is available just as long as this scope lives; the inner braces end it before the
    // last check.
    WebStateScope scope(*engine);
    ASSERT_TRUE(engine->Start(AddScene("Yard", [](World&) {})));
    Frames(3);
    ThePlayer().Player_Pos = {1.5f, -2.0f};
    Preferences::WriteInt("money", 40);
    const nlohmann::json state = State();
    ASSERT_TRUE(state.is_object());
    EXPECT_EQ(state["scene"]["name"], "Yard");
    EXPECT_EQ(state["frame"], engine->frame());
    EXPECT_EQ(state["statics"]["Player.Player_Pos"], nlohmann::json::array({1.5, -2.0}));
    EXPECT_TRUE(state["statics"].contains("PlayerShooting.curMagazine"));
    EXPECT_EQ(state["preferences"]["money"], 40);
  }
  EXPECT_TRUE(State().is_null());  // the game has stopped
}

TEST_F(WebStateTest, APreferenceSetByThePageIsStoredByItsKindAndFlushed) {
  struct Case {
    const char* key;
    const char* value;
    const char* kind;
  } cases[] = {{"joystick", "0.35", "float"}, {"money", "12", "int"}, {"ControlMode", "\"Mouse\"", "string"}};
  for (const Case& c : cases) {
    EXPECT_EQ(shamble_set_preference(c.key, c.value), 1) << c.key;
    // Stored reads the disk while the store is still open and no flush is called here, so the
    // setter itself must have written the entry.
    EXPECT_TRUE(Stored()[c.key].contains(c.kind)) << c.key << ": " << Stored().dump();
  }
  EXPECT_FLOAT_EQ(Preferences::ReadFloat("joystick"), 0.35f);
  EXPECT_EQ(Preferences::ReadString("ControlMode"), "Mouse");
}

TEST_F(WebStateTest, ABadPreferenceIsRefusedWithAnErrorAndNothingStored) {
  const char* bad[][2] = {{"levels", "[1]"}, {"levels", "{"}, {"levels", "true"}, {"", "1"}};
  for (const auto& [key, value] : bad) {
    // Cleared each round, so an error logged for an earlier pair cannot satisfy this one.
    Log::Clear();
    EXPECT_EQ(shamble_set_preference(key, value), 0) << value;
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "shamble_set_preference")) << value;
  }
  EXPECT_FALSE(Preferences::Has("levels"));
  EXPECT_FALSE(Preferences::Has(""));
}

}  // namespace shamble
