/*
 * Checks ParseCommandLine from both sides: argument lists it must accept, with the values and
 * defaults they yield, and lists it must refuse. A refusal is an empty result plus a reason in
 * `error`, so the tests assert the result before they read through it. The last test covers the
 * version and usage texts.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace shamble {

TEST(CommandLine, ReadsAHeadlessRun) {
  std::string error;
  auto cl = ParseCommandLine(
      {"--headless",       "--scene", "Tutorial",         "--frames", "120",      "--dt",    "0.02",
       "--seed",           "7",       "--size",           "800x600",  "--input",  "in.json", "--set",
       "Player.curHP=100", "--set",   "MainMenu.MONEY=5", "--dump",   "out.json", "--home",  "/tmp/h"},
      error);
  ASSERT_TRUE(cl) << error;
  EXPECT_TRUE(cl->headless);
  EXPECT_EQ(cl->scene, "Tutorial");
  EXPECT_EQ(cl->frames, 120);
  EXPECT_DOUBLE_EQ(cl->dt, 0.02);
  EXPECT_EQ(cl->seed, 7u);
  EXPECT_EQ(cl->size, (ScreenSize{800, 600}));
  EXPECT_EQ(cl->displaySize(), (ScreenSize{800, 600}));  // the display follows the screen unless given
  // Both --set options must be kept: a repeated one adds to the list and does not replace the one
  // before. Each is split at its "=" into name and value, the value staying text.
  ASSERT_EQ(cl->sets.size(), 2u);
  EXPECT_EQ(cl->sets[0], (std::pair<std::string, std::string>{"Player.curHP", "100"}));
  EXPECT_EQ(cl->dump, "out.json");
  EXPECT_EQ(cl->home, "/tmp/h");

  // An empty argument list is valid and yields the defaults.
  auto defaults = ParseCommandLine({}, error);
  ASSERT_TRUE(defaults);
  EXPECT_DOUBLE_EQ(defaults->dt, 1.0 / 60.0);
  EXPECT_EQ(defaults->size, (ScreenSize{1920, 1080}));
  // The dependence runs one way: the screen size sets the display size, but --display leaves the
  // screen at its default.
  auto display = ParseCommandLine({"--display", "2560x1440"}, error);
  ASSERT_TRUE(display);
  EXPECT_EQ(display->displaySize(), (ScreenSize{2560, 1440}));
  EXPECT_EQ(display->size, (ScreenSize{1920, 1080}));
}

TEST(CommandLine, RefusesWhatItCannotMeanWithAReason) {
  // Each `error` is a fragment that must occur somewhere in the message. Arguments are counted
  // from 1, so the bad byte in the second string is reported as argument 2. The 20-digit frame
  // count does not fit in 64 bits; 10000000000000 does, and is still refused. The last row asks
  // for 1e12 / 0.001 = 1e15 frames.
  const struct {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "ten"}, "--frames wants a whole number"},
      {{"--frames", "-1"}, "--frames wants a whole number"},
      {{"--seconds", "x"}, "--seconds wants a number"},
      {{"--dt", "0"}, "--dt wants a time step above 0"},
      {{"--dt", "2"}, "--dt wants a time step above 0"},
      {{"--size", "800"}, "--size wants WIDTHxHEIGHT"},
      {{"--size", "0x600"}, "--size wants WIDTHxHEIGHT"},
      {{"--set", "curHP=1"}, "--set wants Class.field=VALUE"},
      {{"--set", "Player.curHP"}, "--set wants Class.field=VALUE"},
      {{"--frames", "1", "--seconds", "1"}, "exclude each other"},
      {{"--scene", "1", "--scene-file", "a.json"}, "exclude each other"},
      {{"--bogus"}, "unknown option \"--bogus\""},
      {{"--scene", "Demo\xFF"}, "argument 2 is not UTF-8 text: \"Demo\\xFF\""},
      {{"--set", "Player.name=\xC3"}, "argument 2 is not UTF-8 text"},
      {{"--frames", "99999999999999999999"}, "--frames wants a whole number"},
      {{"--frames", "10000000000000"}, "--frames wants a whole number"},
      {{"--seconds", "inf"}, "more frames than a run can count"},
      {{"--seconds", "1e12", "--dt", "0.001"}, "more frames than a run can count"},
  };
  for (const auto& c : cases) {
    std::string error;
    // Printing args[0] tells which row failed, so a row needs at least one argument.
    EXPECT_FALSE(ParseCommandLine(c.args, error)) << c.args[0];
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

}  // namespace shamble

namespace shamble {

TEST(CommandLine, HelpAndVersionNameTheProgram) {
  std::string error;
  auto version = ParseCommandLine({"--version"}, error);
  ASSERT_TRUE(version) << error;
  EXPECT_TRUE(version->version);
  // rfind with position 0 can match only at the start, which makes this a starts-with check.
  EXPECT_EQ(VersionText().rfind("shamble ", 0), 0u);
  EXPECT_NE(VersionText().find('.'), std::string::npos);
  auto help = ParseCommandLine({"--help"}, error);
  ASSERT_TRUE(help) << error;
  EXPECT_TRUE(help->help);
  EXPECT_NE(std::string(UsageText()).find("--version"), std::string::npos);
}

}  // namespace shamble
