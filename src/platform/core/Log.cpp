#include "platform/core/Log.h"

#include <cstdio>

#include "platform/core/Utf8.h"

namespace shamble {

namespace {

// Kept lines are capped so a runaway error in a long run cannot eat memory; the oldest go.
constexpr size_t kMaxKept = 10000;

struct LogState {
  std::vector<LogEntry> entries;
  bool echo = true;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

void Log::Write(LogLevel level, std::string_view raw) {
  // Lines quote what files and the command line held; the state dump writes them as JSON, which
  // has to be valid UTF-8.
  const std::string text = IsValidUtf8(raw) ? std::string(raw) : EscapeInvalidUtf8(raw);
  LogState& state = State();
  if (state.echo) {
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.c_str());
  }
  if (state.entries.size() >= kMaxKept) {
    state.entries.erase(state.entries.begin(), state.entries.begin() + kMaxKept / 10);
  }
  state.entries.push_back({level, text});
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

const std::vector<LogEntry>& Log::Entries() { return State().entries; }
void Log::Clear() { State().entries.clear(); }
void Log::SetEcho(bool echo) { State().echo = echo; }

bool Log::Contains(LogLevel level, std::string_view fragment) {
  for (const LogEntry& entry : State().entries) {
    if (entry.level == level && entry.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

}  // namespace shamble
