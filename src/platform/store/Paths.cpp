/*
 * Works out the folders and the file where settings and data are kept. The settings and data
 * folders both ask for the home first; when there is one, both are that same folder, otherwise
 * each falls back to its own XDG variable with "shamble" appended. Paths are computed afresh on
 * each call and nothing is created on disk.
 */
#include "platform/store/Paths.h"

#include <pwd.h>
#include <unistd.h>
#include <cstdlib>

#include "platform/store/Files.h"

namespace shamble {

namespace {

// Built on first use, so SetHome works even when called during static initialisation.
std::string& ExplicitHome() {
  static std::string home;
  return home;
}

// An unset variable and an empty one both come back as "", which the callers treat as not given.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string UserHome() {
  std::string home = Environment("HOME");
  if (!home.empty()) return home;
  const passwd* user = ::getpwuid(::getuid());
  if (user && user->pw_dir && *user->pw_dir) return user->pw_dir;
  return ".";
}

// XDG asks that a relative value be ignored, as if the variable were unset.
std::string XdgFolder(const char* variable, const char* fallbackUnderHome) {
  std::string folder = Environment(variable);
  if (!folder.empty() && folder.front() == '/') return folder;
  return JoinPath(UserHome(), fallbackUnderHome);
}

}  // namespace

void StoragePaths::SetHome(std::string dir) { ExplicitHome() = std::move(dir); }

std::string StoragePaths::Home() {
  if (!ExplicitHome().empty()) return ExplicitHome();
  return Environment("SHAMBLE_HOME");
}

std::string StoragePaths::SettingsFolder() {
  const std::string home = Home();
  return home.empty() ? JoinPath(XdgFolder("XDG_CONFIG_HOME", ".config"), "shamble") : home;
}

std::string StoragePaths::PreferencesFile() { return JoinPath(SettingsFolder(), "preferences.json"); }

std::string StoragePaths::DataFolder() {
  const std::string home = Home();
  return home.empty() ? JoinPath(XdgFolder("XDG_DATA_HOME", ".local/share"), "shamble") : home;
}

}  // namespace shamble
