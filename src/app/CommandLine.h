#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace shamble {

struct ScreenSize {
  int width = 1920;
  int height = 1080;
  bool operator==(const ScreenSize&) const = default;
};

// Everything the command line can say; see docs/cli.md.
struct CommandLine {
  bool headless = false;
  bool windowed = false;
  bool fullscreen = false;
  bool help = false;
  bool version = false;
  std::string scene;      // index or name; empty: scene 0
  std::string sceneFile;  // a scene file outside the scene list
  std::optional<long long> frames;
  std::optional<double> seconds;
  double dt = 1.0 / 60.0;
  std::optional<unsigned long long> seed;
  ScreenSize size;
  bool sizeGiven = false;             // a replay's own screen size yields to an explicit --size
  std::optional<ScreenSize> display;  // the display: the screen size unless given
  std::string input;
  std::string record;
  std::string dump;
  std::string home;
  std::string dataDir;
  std::string locale;  // a language code to start in ("pseudo": the development language)
  std::vector<std::pair<std::string, std::string>> sets;  // Class.field, value text

  ScreenSize displaySize() const { return display ? *display : size; }
};

// The most frames one run may be asked for (some 4,700 years at 60 frames a second).
inline constexpr double kMostFrames = 9e12;

// Parses argv (without the program name). Every argument must be UTF-8 text. On failure returns nothing and
// sets `error`.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
// What the paths of the command line name, checked before anything is read or written: the
// files read (--input, --scene-file) are regular files of a size the game reads, the files
// written (--record, --dump) are regular files or not there yet, --home is a folder or not
// there yet, and --data is a folder. False with `error` ("--input /dev/zero: not a regular
// file") otherwise; a pipe never blocks the check.
bool CheckCommandLinePaths(const CommandLine& cl, std::string& error);
const char* UsageText();
// "shamble 0.1.0" and a new line: what --version prints.
std::string VersionText();

}  // namespace shamble
