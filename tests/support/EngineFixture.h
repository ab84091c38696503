#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/runtime/Engine.h"
#include "support/Recorder.h"

namespace shamble::test {

// A headless engine stepped at a fixed 1/60 s, with a clean log and call record.
class EngineTest : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60.0;

  EngineTest() {
    Calls().clear();
    Log::Clear();
    Random::Seed(1);
  }

  World& world() { return engine->world(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->RunFrame(kDt);
  }
  // Adds a scene built by `build` and returns its index.
  int AddScene(const std::string& name, std::function<void(World&)> build) {
    return world().scenes().Add(name, CodeSceneLoader(std::move(build)));
  }

  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
};

}  // namespace shamble::test
