#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "platform/store/Files.h"

namespace shamble {

// A fresh folder under /tmp for one test, removed with everything in it afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = "/tmp/shamble-test-XXXXXX";
    const char* made = ::mkdtemp(pattern.data());
    EXPECT_NE(made, nullptr) << "mkdtemp failed";
    if (made) path = made;
  }
  ~TempFolder() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string operator/(std::string_view name) const { return JoinPath(path, name); }

  // Names in the folder (or in `sub` inside it), sorted, so a test sees stray temporaries and
  // kept files.
  std::vector<std::string> Names(std::string_view sub = "") const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(JoinPath(path, sub), error)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string path;
};

// The file's text, or "<missing>" so a comparison shows what went wrong.
inline std::string TextOf(const std::string& path) { return ReadTextFile(path).value_or("<missing>"); }

}  // namespace shamble
