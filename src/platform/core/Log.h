#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace shamble {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);  // "info", "warning", "error"

struct LogEntry {
  LogLevel level;
  std::string text;
};

// The game's log: every line goes to stderr (unless muted) and is kept in memory, so tests
// and the state dump can read what was said. Bytes that are not UTF-8 are kept as "\xNN".
class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  static const std::vector<LogEntry>& Entries();
  static void Clear();
  // Tests mute stderr; the lines are still kept.
  static void SetEcho(bool echo);
  // True when some kept line at `level` contains `fragment`.
  static bool Contains(LogLevel level, std::string_view fragment);
};

}  // namespace shamble
