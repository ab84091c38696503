/*
 * Feeds route text to the parser and checks both outcomes: a route whose waypoints carry given or
 * default values, or no route and a message in the caller's error string. The text is written
 * inline, and the file name passed with it turns up at the head of each message. The last test
 * goes through the loading call instead, where the path itself has to appear in the message.
 */
#include <gtest/gtest.h>

#include <string>

#include "bot/Route.h"

namespace shamble {

TEST(Route, ReadsWaypointsWithTheirDefaults) {
  std::string error;
  const auto route = ParseRoute(R"({"version": 1, "waypoints": [
      {"at": [1, 2]},
      {"name": "card", "object": "Pass Blue", "at": [3, 4], "until": "gone"},
      {"at": [5, 6], "radius": 1, "range": 4, "until": "enemies", "action": "turret"}]})",
                                "r.json", error);
  // Stops the test when parsing failed, because everything below reads through the result.
  ASSERT_TRUE(route) << error;
  ASSERT_EQ(route->waypoints.size(), 3u);
  const Waypoint& first = route->waypoints[0];
  // A waypoint without a name gets one from its index, counted from zero.
  EXPECT_EQ(first.name, "waypoint 0");
  EXPECT_EQ(first.at, (Vector2{1, 2}));
  EXPECT_EQ(first.until, WaitFor::Arrival);
  EXPECT_EQ(first.action, BotAction::None);
  EXPECT_FLOAT_EQ(first.radius, 0.4f);
  EXPECT_EQ(route->waypoints[1].object, "Pass Blue");
  EXPECT_EQ(route->waypoints[1].until, WaitFor::Gone);
  const Waypoint& last = route->waypoints[2];
  EXPECT_FLOAT_EQ(last.radius, 1.0f);
  EXPECT_FLOAT_EQ(last.range, 4.0f);
  EXPECT_EQ(last.until, WaitFor::Enemies);
  EXPECT_EQ(last.action, BotAction::Turret);
}

TEST(Route, ABrokenRouteIsOneLineNamingTheFileAndThePlace) {
  const struct {
    const char* text;
    const char* line;
  } cases[] = {
      {"{", "r.json: line 1, column 2: syntax error"},
      {R"({"version": 2, "waypoints": [{"at": [0, 0]}]})", "r.json: version: expected 1"},
      {R"({"version": 1, "waypoints": []})", "r.json: waypoints: expected a list of at least one waypoint"},
      {R"({"version": 1, "waypoints": [{"at": [0, 0]}, {"at": [1]}]})",
       "r.json: waypoints[1].at: expected [x, y]"},
      {R"({"version": 1, "waypoints": [{"name": "a"}]})", "r.json: waypoints[0]: missing \"at\""},
      {R"({"version": 1, "waypoints": [{"at": [0, 0], "unitl": "gone"}]})",
       "r.json: waypoints[0].unitl: unknown member"},
      {R"({"version": 1, "waypoints": [{"at": [0, 0], "until": "later"}]})",
       "r.json: waypoints[0].until: expected one of \"arrival\", \"gone\", \"clear\", \"enemies\", got "
       "\"later\""},
      {R"({"version": 1, "waypoints": [{"at": [0, 0], "until": "gone"}]})",
       "r.json: waypoints[0]: \"until\": \"gone\" needs an \"object\""},
      {R"({"version": 1, "waypoints": [{"at": [0, 0], "radius": 0}]})",
       "r.json: waypoints[0].radius: expected a number above 0"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseRoute(c.text, "r.json", error)) << c.text;
    // Only the start has to match: rfind with position 0 finds the text at index 0 or not at all,
    // so a message may go on with more detail.
    EXPECT_EQ(error.rfind(c.line, 0), 0u) << "got: " << error;
  }
}

TEST(Route, AMissingFileSaysWhich) {
  std::string error;
  EXPECT_FALSE(LoadRoute("/nowhere/Level.route.json", error));
  EXPECT_NE(error.find("/nowhere/Level.route.json"), std::string::npos) << error;
}

}  // namespace shamble
