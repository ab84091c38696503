/*
 * Checks which folder wins when the command line, SHAMBLE_HOME, the XDG variables and HOME
 * compete. These settings belong to the whole process, so a guard records the variables first and
 * restores them at the end, even if the test leaves early.
 */
#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/store/Paths.h"

namespace shamble {

namespace {

// Sets the variables one case needs and puts the process's own values back afterwards.
class EnvironmentGuard {
 public:
  EnvironmentGuard() {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      // Unset and empty are kept apart, because restoring an unset variable as "" would leave the
      // process with a different environment.
      saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  ~EnvironmentGuard() {
    // saved[i] belongs to kNames[i], so both must keep the same order.
    for (std::size_t i = 0; i < kNames.size(); ++i) Set(kNames[i], saved[i] ? saved[i]->c_str() : nullptr);
    StoragePaths::SetHome("");
  }
  EnvironmentGuard(const EnvironmentGuard&) = delete;
  EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

  // nullptr removes the variable, while "" sets it to an empty value.
  static void Set(const char* name, const char* value) {
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }

  static constexpr std::array<const char*, 4> kNames{"SHAMBLE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                                     "HOME"};

 private:
  std::vector<std::optional<std::string>> saved;
};

}  // namespace

TEST(StoragePaths, HomeOverrideAndXdgFolders) {
  struct Case {
    const char* what;
    const char* commandLineHome;  // "" for none
    const char* shambleHome;      // nullptr for unset
    const char* xdgConfig;
    const char* xdgData;
    const char* preferences;
    const char* data;
  };
  // The order matters for the SHAMBLE_HOME case: it follows the one that sets "/cli", so it also
  // proves that an empty home clears the earlier one. A home folder is used directly, while XDG
  // folders get a "shamble" folder inside.
  const Case cases[] = {
      {"defaults under HOME", "", nullptr, nullptr, nullptr, "/u/.config/shamble/preferences.json",
       "/u/.local/share/shamble"},
      {"XDG folders", "", nullptr, "/cfg", "/dat", "/cfg/shamble/preferences.json", "/dat/shamble"},
      {"relative XDG values are ignored", "", nullptr, "cfg", "dat", "/u/.config/shamble/preferences.json",
       "/u/.local/share/shamble"},
      {"--home beats everything", "/cli", "/env", "/cfg", "/dat", "/cli/preferences.json", "/cli"},
      {"SHAMBLE_HOME once --home is cleared", "", "/env", "/cfg", "/dat", "/env/preferences.json", "/env"},
      {"an empty SHAMBLE_HOME counts as unset", "", "", "/cfg", "/dat", "/cfg/shamble/preferences.json",
       "/dat/shamble"},
  };
  EnvironmentGuard guard;
  EnvironmentGuard::Set("HOME", "/u");
  for (const Case& c : cases) {
    // Each case sets or clears whatever the one before it may have changed; HOME stays "/u"
    // throughout.
    StoragePaths::SetHome(c.commandLineHome);
    EnvironmentGuard::Set("SHAMBLE_HOME", c.shambleHome);
    EnvironmentGuard::Set("XDG_CONFIG_HOME", c.xdgConfig);
    EnvironmentGuard::Set("XDG_DATA_HOME", c.xdgData);
    EXPECT_EQ(StoragePaths::PreferencesFile(), c.preferences) << c.what;
    EXPECT_EQ(StoragePaths::DataFolder(), c.data) << c.what;
  }
}

}  // namespace shamble
