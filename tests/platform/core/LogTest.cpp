#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace shamble {

TEST(Log, KeepsLinesWithTheirLevel) {
  Log::Clear();
  Log::Info("ready");
  Log::Error("No SoundEmitter component found on this SceneNode.");
  ASSERT_EQ(Log::Entries().size(), 2u);
  EXPECT_EQ(Log::Entries()[1].level, LogLevel::Error);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "SoundEmitter"));
  EXPECT_FALSE(Log::Contains(LogLevel::Warning, "SoundEmitter"));
  EXPECT_STREQ(LogLevelName(LogLevel::Warning), "warning");
}

TEST(Log, BytesThatAreNotUtf8AreKeptEscaped) {
  // The state dump writes the lines as JSON, which throws on them (and the web build aborts).
  Log::Clear();
  Log::Error("bad \xFF\xC3 byte, good \xC3\xA9");
  ASSERT_EQ(Log::Entries().size(), 1u);
  EXPECT_EQ(Log::Entries()[0].text, "bad \\xFF\\xC3 byte, good \xC3\xA9");
}

}  // namespace shamble
