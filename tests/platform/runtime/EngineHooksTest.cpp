/*
 * Checks where hooks run within a frame and that removing them stops them: components and hooks
 * append their names to one shared call list, which is compared after each frame.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace shamble::test {

namespace {

class Gui : public Component {
 public:
  void OnGui() override { Calls().push_back("gui"); }
};

}  // namespace

TEST_F(EngineTest, HooksRunAtTheirPlaceInTheFrameUntilRemoved) {
  AddScene("Empty", [](World&) {});
  engine->Start(0);
  world().CreateObject("R").Add<Recorder>();
  world().CreateObject("G").Add<Gui>();
  // Listed in the reverse of the order they run in, so the expected calls can only come from the
  // frame points, not from the order of adding.
  const struct {
    FramePoint point;
    const char* name;
  } points[] = {{FramePoint::AfterGui, "after-gui"},
                {FramePoint::Render, "render"},
                {FramePoint::AfterLateTick, "after-late"}};
  std::vector<int> ids;
  for (const auto& p : points) {
    ids.push_back(engine->AddHook(p.point, [name = p.name] { Calls().push_back(name); }));
  }
  Calls().clear();
  Frames(1);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"R.start", "R.tick", "R.late", "after-late", "render", "gui",
                                               "after-gui"}));
  for (int id : ids) engine->RemoveHook(id);
  Calls().clear();
  Frames(1);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"R.physics", "R.tick", "R.late", "gui"}));
}

}  // namespace shamble::test
