/*
 * Writes window settings files, broken and good, and reads them back with ReadWindowedSettings. A
 * broken file must give no settings and an error that names the path, the place and the reason.
 */
#include <gtest/gtest.h>

#include "app/WindowSettingsFile.h"
#include "platform/store/Files.h"
#include "support/TempFolder.h"

namespace shamble {

TEST(WindowSettingsFile, ABrokenFileSaysWhereAndWhy) {
  // Columns count from 1: on the second line of the first text, the brace that cuts "true" short
  // is character 14.
  const struct {
    const char* text;
    const char* error;  // after "<path>: "
  } cases[] = {
      {"{\"version\": 1,\n \"vsync\": tru}", "line 2, column 14: syntax error"},
      {"[1]", "top level: expected an object, got [1]"},
      {R"({"version": 1, "targetFrameRate": 1e309})", "line 1, column 35: the number 1e309 is out of range"},
      // 2^32 + 75 once wrapped round to a valid 75.
      {R"({"version": 1, "targetFrameRate": 4294967371})",
       "targetFrameRate: expected a whole number from 0 (unlimited) to 1000, got 4294967371"},
  };
  TempFolder dir;
  const std::string path = dir / "window.json";
  for (const auto& c : cases) {
    ASSERT_TRUE(WriteFileAtomic(path, c.text));
    std::string error;
    EXPECT_FALSE(ReadWindowedSettings(path, error)) << c.text;
    // rfind from position 0 matches only at the start, so the message must begin with the path.
    EXPECT_EQ(error.rfind(path + ": " + c.error, 0), 0u) << error;
  }
  std::string error;
  ASSERT_TRUE(WriteFileAtomic(path, R"({"version": 1, "targetFrameRate": 0, "vsync": false})"));
  const std::optional<WindowedSettings> read = ReadWindowedSettings(path, error);
  ASSERT_TRUE(read) << error;
  // 0 is the lowest rate allowed and must not be taken for a missing value.
  EXPECT_EQ(read->targetFrameRate, 0);
  EXPECT_FALSE(read->vsync);
}

}  // namespace shamble
