/*
 * Turns the program's arguments into a CommandLine in one pass, then judges the result as a whole.
 * ParseCommandLine looks each argument up as a switch, as a text option and as a checked option;
 * the last two kinds take the following argument as their value. Rules that join several options
 * run after the loop, because options may come in any order. CheckCommandLinePaths is a separate
 * step, and the only one here that looks at the file system. Failures come back as a false or
 * empty result with the reason in error.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include <sys/stat.h>

#include "platform/core/Utf8.h"
#include "platform/store/Files.h"

namespace shamble {

namespace {

bool ParseInteger(const std::string& text, long long& out) {
  if (text.empty()) return false;
  // strtoll sets errno on overflow but does not clear it on success, so an old error would fail a
  // good number.
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(text.c_str(), &end, 10);
  // The whole text must be used up: "12x" stops at the x and is refused.
  if (errno != 0 || *end != '\0') return false;
  out = v;
  return true;
}

// Unlike ParseInteger this lets "inf" and "nan" through, as strtod reads both, so callers must
// bound the result themselves.
bool ParseNumber(const std::string& text, double& out) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  if (errno != 0 || *end != '\0') return false;
  out = v;
  return true;
}

bool ParseSize(const std::string& text, ScreenSize& out) {
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  long long w = 0;
  long long h = 0;
  // "1280x720" splits into 1280 and 720; in "1280x720x2" the second part is "720x2", which
  // ParseInteger refuses.
  if (!ParseInteger(text.substr(0, x), w) || !ParseInteger(text.substr(x + 1), h)) return false;
  // Bounded while still long long, so the casts to int below cannot lose anything.
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
  out = {static_cast<int>(w), static_cast<int>(h)};
  return true;
}

// Options that cannot be given together.
bool CheckExclusions(const CommandLine& cl, std::string& error) {
  if (cl.frames && cl.seconds) {
    error = "--frames and --seconds exclude each other";
    return false;
  }
  // The frame count is a whole number a run can count to, one at a time.
  if (cl.seconds && !(*cl.seconds / cl.dt <= kMostFrames)) {
    // An infinite --seconds passes ReadSeconds and ends here. The test needs the final dt, which
    // may be given after --seconds.
    error = "--seconds " + std::to_string(*cl.seconds) + " at --dt " + std::to_string(cl.dt) +
            " is more frames than a run can count";
    return false;
  }
  if (!cl.scene.empty() && !cl.sceneFile.empty()) {
    error = "--scene and --scene-file exclude each other";
    return false;
  }
  if (cl.windowed && cl.fullscreen) {
    error = "--windowed and --fullscreen exclude each other";
    return false;
  }
  return true;
}

// "Class.field=VALUE" into its name and its text.
bool ParseSet(const std::string& text, CommandLine& cl, std::string& error) {
  // "A.b=1.5" has its dot at 1 and its first = at 3, giving "A.b" and "1.5". "Ab=1.5" is refused,
  // since its only dot lies in the value. The value may be empty or hold more = signs.
  size_t eq = text.find('=');
  size_t dot = text.find('.');
  if (eq == std::string::npos || dot == std::string::npos || dot > eq || dot == 0 || dot + 1 == eq) {
    error = "--set wants Class.field=VALUE, not \"" + text + "\"";
    return false;
  }
  cl.sets.emplace_back(text.substr(0, eq), text.substr(eq + 1));
  return true;
}

// An empty path means the option was not given. With read set the path must exist already; with
// folder set it must be a folder if it exists.
bool CheckPath(const char* option, const std::string& path, bool read, bool folder, std::string& error) {
  if (path.empty()) return true;
  const PathKind kind = KindOfPath(path);
  // Returns false so that setting the error and leaving fit in one expression.
  const auto fail = [&](const std::string& why) {
    error = std::string(option) + " " + path + ": " + why;
    return false;
  };
  if (kind == PathKind::Missing) return read ? fail("no such file or folder") : true;
  if (folder) return kind == PathKind::Folder || fail("not a folder");
  // Comes before the size test because st_size tells the length of a regular file, not of a device
  // or pipe.
  if (kind != PathKind::RegularFile) return fail("not a regular file");
  if (read) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && static_cast<std::size_t>(info.st_size) > kMaxTextFileBytes)
      return fail("bigger than " + std::to_string(kMaxTextFileBytes >> 20) +
                  " MB, more than any text file of the game");
  }
  return true;
}

}  // namespace

bool CheckCommandLinePaths(const CommandLine& cl, std::string& error) {
  // The chain stops at the first bad path, so error names just that one.
  return CheckPath("--input", cl.input, true, false, error) &&
         CheckPath("--scene-file", cl.sceneFile, true, false, error) &&
         CheckPath("--record", cl.record, false, false, error) &&
         CheckPath("--dump", cl.dump, false, false, error) &&
         CheckPath("--home", cl.home, false, true, error) &&
         CheckPath("--data", cl.dataDir, true, true, error);
}

// Written by hand, so an option added to the lookup functions below must be added here too.
const char* UsageText() {
  return "usage: shamble [--scene N|NAME] [--windowed|--fullscreen] [--size WxH] [--home DIR]\n"
         "               [--locale CODE]\n"
         "       shamble --headless [--scene N|NAME | --scene-file PATH] [--frames N | --seconds S]\n"
         "               [--dt S] [--seed N] [--size WxH] [--display WxH] [--input FILE]\n"
         "               [--record FILE] [--set Class.field=VALUE]... [--dump FILE] [--home DIR]\n"
         "               [--data DIR] [--locale CODE]\n"
         "       shamble --help | --version\n"
         "\n"
         "  --scene N|NAME    start in this scene (index or name; default 0, the main menu)\n"
         "  --windowed        play in a window (the default) that remembers its size and place\n"
         "  --fullscreen      play on the whole screen (F11 switches while playing)\n"
         "  --size WxH        the window's or the headless screen's size in pixels\n"
         "  --home DIR        keep preferences, saves and the window's place in DIR\n"
         "  --data DIR        the game's data folder (found by itself when installed)\n"
         "  --locale CODE     start in this language (de, pt_BR, ...; pseudo: the development language)\n"
         "  --headless ...    no window and no sound, for tests and tools (see docs/cli.md)\n";
}

std::string VersionText() { return std::string("shamble ") + SHAMBLE_VERSION + "\n"; }

namespace {

// Options that only switch something on.
bool* SwitchOption(const std::string& arg, CommandLine& cl) {
  // The result points into cl and the caller sets the flag through it; null sends the argument on
  // to the next lookup.
  if (arg == "--headless") return &cl.headless;
  if (arg == "--windowed") return &cl.windowed;
  if (arg == "--fullscreen") return &cl.fullscreen;
  if (arg == "--help" || arg == "-h") return &cl.help;
  if (arg == "--version") return &cl.version;
  return nullptr;
}

// Options whose value is kept as it is given: names and paths.
std::string* TextOption(const std::string& arg, CommandLine& cl) {
  if (arg == "--scene") return &cl.scene;
  if (arg == "--scene-file") return &cl.sceneFile;
  if (arg == "--input") return &cl.input;
  if (arg == "--record") return &cl.record;
  if (arg == "--dump") return &cl.dump;
  if (arg == "--home") return &cl.home;
  if (arg == "--data") return &cl.dataDir;
  if (arg == "--locale") return &cl.locale;
  return nullptr;
}

bool ReadFrames(const std::string& arg, const std::string& v, CommandLine& cl, std::string& error) {
  long long n = 0;
  // Zero frames are allowed. The limit of 9e12 is exact in a double, so comparing there does not
  // blur it.
  if (!ParseInteger(v, n) || n < 0 || static_cast<double>(n) > kMostFrames) {
    error = arg + " wants a whole number of frames, not \"" + v + "\"";
    return false;
  }
  cl.frames = n;
  return true;
}

bool ReadSeconds(const std::string& arg, const std::string& v, CommandLine& cl, std::string& error) {
  double s = 0;
  // Written as a negation because comparisons with NaN are false: s < 0.0 would let "nan" through.
  if (!ParseNumber(v, s) || !(s >= 0.0)) {
    error = arg + " wants a number of seconds, not \"" + v + "\"";
    return false;
  }
  cl.seconds = s;
  return true;
}

bool ReadStep(const std::string& arg, const std::string& v, CommandLine& cl, std::string& error) {
  double s = 0;
  // Zero must be refused here, as the frame count is found by dividing the seconds by this step.
  if (!ParseNumber(v, s) || !(s > 0.0) || s > 1.0) {
    error = arg + " wants a time step above 0 and at most 1 second, not \"" + v + "\"";
    return false;
  }
  cl.dt = s;
  return true;
}

bool ReadSeed(const std::string& arg, const std::string& v, CommandLine& cl, std::string& error) {
  long long n = 0;
  // Read as a signed number, so the largest seed accepted is 9223372036854775807 although the
  // field is unsigned.
  if (!ParseInteger(v, n) || n < 0) {
    error = arg + " wants a whole number, not \"" + v + "\"";
    return false;
  }
  cl.seed = static_cast<unsigned long long>(n);
  return true;
}

// --size is the window's (and says it was given), --display the headless screen's.
bool ReadSize(const std::string& arg, const std::string& v, CommandLine& cl, std::string& error) {
  ScreenSize size;
  if (!ParseSize(v, size)) {
    error = arg + " wants WIDTHxHEIGHT in pixels, not \"" + v + "\"";
    return false;
  }
  if (arg == "--size") {
    cl.size = size;
    cl.sizeGiven = true;
  } else {
    // This needs no flag like sizeGiven: the field is optional, and displaySize() falls back to
    // size while it is empty.
    cl.display = size;
  }
  return true;
}

// Only fits ParseSet to the ReadValue signature; the option's name is unused because ParseSet's
// message spells out --set.
bool ReadSetOption(const std::string&, const std::string& v, CommandLine& cl, std::string& error) {
  return ParseSet(v, cl, error);
}

using ReadValue = bool (*)(const std::string& arg, const std::string& value, CommandLine& cl,
                           std::string& error);

// Options whose value is checked as it is read.
ReadValue CheckedOption(const std::string& arg) {
  // Hands back the function without calling it, since the caller has yet to make sure that a value
  // follows.
  if (arg == "--frames") return ReadFrames;
  if (arg == "--seconds") return ReadSeconds;
  if (arg == "--dt") return ReadStep;
  if (arg == "--seed") return ReadSeed;
  if (arg == "--size" || arg == "--display") return ReadSize;
  if (arg == "--set") return ReadSetOption;
  return nullptr;
}

// Names, paths and values end up in fields, the log and the dump, which hold UTF-8 only.
bool CheckUtf8(const std::vector<std::string>& args, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (!IsValidUtf8(args[i])) {
      // Counts from 1 for the reader, and escapes the bad bytes so that the message itself is
      // valid text.
      error =
          "argument " + std::to_string(i + 1) + " is not UTF-8 text: \"" + EscapeInvalidUtf8(args[i]) + "\"";
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  // Goes first, because the messages further down quote arguments as they are.
  if (!CheckUtf8(args, error)) return std::nullopt;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (bool* on = SwitchOption(arg, cl)) {
      *on = true;
      continue;
    }
    std::string* text = TextOption(arg, cl);
    const ReadValue read = text ? nullptr : CheckedOption(arg);
    if (!text && !read) {
      error = "unknown option \"" + arg + "\"";
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      error = arg + " needs a value";
      return std::nullopt;
    }
    // Stepping i keeps the value from being read as an option. It is taken whatever it looks like:
    // "--scene --headless" asks for a scene named "--headless".
    const std::string& value = args[++i];
    if (text) {
      *text = value;
    } else if (!read(arg, value, cl, error)) {
      return std::nullopt;
    }
  }
  if (!CheckExclusions(cl, error)) return std::nullopt;
  return cl;
}

}  // namespace shamble
