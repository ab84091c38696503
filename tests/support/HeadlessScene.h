#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Runner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Engine.h"
#include "support/TempFolder.h"

namespace shamble::test {

// "Menu/Canvas1/Button": an object's place in its tree, for a report.
inline std::string PathOf(const GameObject& object) {
  std::string path = object.name();
  for (const Transform* t = object.transform().parent(); t; t = t->parent())
    path = t->gameObject().name() + "/" + path;
  return path;
}

// The real runner on the project's data: `scene` headless for `frames` frames on a screen of
// `size` ("1280x720") with a home of its own and the --set values `sets`; `onRender` is called at
// every render phase with its count from 1.
inline void RunSceneHeadless(const std::string& scene, const std::string& size, int frames,
                             const std::vector<std::string>& sets,
                             const std::function<void(Engine&, int render)>& onRender) {
  TempFolder home;
  std::vector<std::string> args = {"--headless", "--data",   std::string(SHAMBLE_SOURCE_DIR) + "/data",
                                   "--home",     home.path,  "--scene",
                                   scene,        "--frames", std::to_string(frames),
                                   "--size",     size};
  for (const std::string& set : sets) {
    args.push_back("--set");
    args.push_back(set);
  }
  std::string error;
  auto cl = ParseCommandLine(args, error);
  ASSERT_TRUE(cl) << error;
  RunHooks hooks;
  hooks.started = [&](Engine& engine) {
    auto renders = std::make_shared<int>(0);
    engine.AddHook(FramePoint::Render, [&engine, &onRender, renders] { onRender(engine, ++*renders); });
  };
  EXPECT_EQ(RunGame(*cl, hooks), 0) << scene << " at " << size;
}

}  // namespace shamble::test
