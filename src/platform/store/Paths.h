#pragma once

#include <string>

namespace shamble {

// Where the game keeps what outlives a run. By default the preferences file is
// "$XDG_CONFIG_HOME/shamble/preferences.json" (~/.config/shamble/) and the data folder
// "$XDG_DATA_HOME/shamble" (~/.local/share/shamble). A home folder (--home DIR, else the
// environment's SHAMBLE_HOME) holds both directly: DIR/preferences.json and DIR itself, so tests
// and portable installs keep everything in one place.
class StoragePaths {
 public:
  // The home given on the command line; an empty `dir` hands the choice back to the environment.
  static void SetHome(std::string dir);
  // The home in use: the one set, else SHAMBLE_HOME, else empty.
  static std::string Home();
  // The folder of the preferences file, where other settings files of the program sit too.
  static std::string SettingsFolder();
  static std::string PreferencesFile();
  static std::string DataFolder();
};

}  // namespace shamble
