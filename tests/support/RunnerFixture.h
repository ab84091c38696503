#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Runner.h"
#include "platform/core/Log.h"
#include "platform/store/Files.h"
#include "support/TempFolder.h"

namespace shamble::test {

// The real runner on the project's data, headless, with a home folder of its own.
class RunnerTest : public ::testing::Test {
 protected:
  // `shamble --headless --data DATA --home HOME --dump HOME/dump.json ARGS...`: the dump it wrote
  // (null when it wrote none), after checking the exit code.
  nlohmann::json Run(const std::vector<std::string>& args, int expectedExit = 0) {
    Log::Clear();
    // A dump an earlier run of the same test left must not stand in for this run's.
    std::error_code ignored;
    std::filesystem::remove(home / "dump.json", ignored);
    std::vector<std::string> all = {"--headless",      "--data",  std::string(SHAMBLE_SOURCE_DIR) + "/data",
                                    "--home",          home.path, "--dump",
                                    home / "dump.json"};
    all.insert(all.end(), args.begin(), args.end());
    std::string error;
    auto cl = ParseCommandLine(all, error);
    EXPECT_TRUE(cl) << error;
    if (!cl) return {};
    EXPECT_EQ(RunGame(*cl), expectedExit);
    auto text = ReadTextFile(home / "dump.json");
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  }
  // An input script in the home folder with these events (a JSON array); its path.
  std::string Script(const std::string& events, const std::string& file = "input.json") {
    std::string path = home / file;
    WriteFileAtomic(path, R"({"version": 1, "events": )" + events + "}");
    return path;
  }
  static const nlohmann::json* Object(const nlohmann::json& dump, const std::string& name) {
    for (const auto& o : dump["objects"]) {
      if (o["name"] == name) return &o;
    }
    return nullptr;
  }
  TempFolder home;
};

}  // namespace shamble::test
