/*
 * Checks how switching objects and components on and off shows in their callbacks and in world
 * lookups. Each test registers a scene and starts the engine; the first two then step frames and
 * read what the Recorder components logged to one shared list. Clearing that list restarts the
 * counting, so expected numbers cover only calls since the last clear.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "support/Need.h"

namespace shamble::test {

TEST_F(EngineTest, DeactivatingAParentDisablesItsTreeAndActivatingEnablesIt) {
  AddScene("Level", [](World& w) {
    GameObject& panel = w.CreateObject("Panel");
    panel.Add<Recorder>();
    GameObject& button = w.CreateObject("Button", &panel.transform());
    button.Add<Recorder>();
    // Created third, so it is objects()[2] below; lookups by path pass over inactive objects.
    GameObject& hidden = w.CreateObject("Hidden", &panel.transform());
    hidden.Add<Recorder>();
    hidden.SetActive(false);  // stays inactive when the panel comes back
  });
  engine->Start(0);
  Frames(1);
  GameObject& panel = *world().Find("Panel");
  Calls().clear();

  panel.SetActive(false);
  // The parent reports before its child, and Hidden is absent because it was already inactive.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Panel.disable", "Button.disable"}));
  EXPECT_FALSE(world().Find("Panel/Button"));
  Frames(1);
  EXPECT_EQ(CountOf("Panel.tick"), 0);
  EXPECT_EQ(CountOf("Button.tick"), 0);

  Calls().clear();
  panel.SetActive(true);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Panel.enable", "Button.enable"}));
  Frames(1);
  EXPECT_EQ(CountOf("Button.tick"), 1);
  EXPECT_EQ(CountOf("Hidden.tick"), 0);
  EXPECT_EQ(CountOf("Hidden.start"), 0);  // never active, never started

  // The first activation starts it before its first tick.
  world().objects()[2]->SetActive(true);
  Frames(1);
  EXPECT_EQ(CountOf("Hidden.enable"), 1);
  EXPECT_LT(IndexOf("Hidden.start"), IndexOf("Hidden.tick"));
}

TEST_F(EngineTest, DisabledComponentGetsNoTicksAndEnableCallsComeOncePerChange) {
  AddScene("Empty", [](World&) {});
  engine->Start(0);
  Recorder& r = world().CreateObject("R").Add<Recorder>();
  Frames(1);
  r.SetEnabled(false);
  r.SetEnabled(false);
  Frames(2);
  r.SetEnabled(true);
  r.SetEnabled(true);
  Frames(1);
  // One enable from first coming up and one from switching back on; the repeated SetEnabled calls
  // add none.
  EXPECT_EQ(CountOf("R.enable"), 2);
  EXPECT_EQ(CountOf("R.disable"), 1);
  // Four frames ran, but the two spent disabled give no tick: 1 + 0 + 1 = 2.
  EXPECT_EQ(CountOf("R.tick"), 2);
  EXPECT_EQ(CountOf("R.start"), 1);
  EXPECT_TRUE(r.IsActiveAndEnabled());
}

TEST_F(EngineTest, FindingByTagKeepsAStableOrderAndSkipsInactiveUnlessAsked) {
  AddScene("Level", [](World& w) {
    for (const char* name : {"T1", "T2", "T3"}) {
      GameObject& text = w.CreateObject(name);
      text.SetTag("Text");
      text.Add<Recorder>();
    }
    w.CreateObject("Enemy").SetTag("Enemy");
  });
  engine->Start(0);
  world().Find("T2")->SetActive(false);

  auto names = [](const std::vector<GameObject*>& objects) {
    std::vector<std::string> out;
    for (GameObject* o : objects) out.push_back(o->name());
    return out;
  };
  EXPECT_EQ(names(world().FindAllTagged("Text")), (std::vector<std::string>{"T1", "T3"}));
  EXPECT_EQ(names(world().FindAllTagged("Text", true)), (std::vector<std::string>{"T1", "T2", "T3"}));
  EXPECT_EQ(world().FindTagged("Text")->name(), "T1");
  EXPECT_EQ(world().FindTagged("Missing"), nullptr);

  // Retagging moves an object between lists; a destroyed object is no longer found.
  world().Find("T1")->SetTag("Enemy");
  // No frame runs after this, so the lookups below must drop T3 as soon as it is marked, even when
  // inactive objects are included.
  world().Destroy(world().Find("T3"));
  EXPECT_EQ(names(world().FindAllTagged("Text", true)), (std::vector<std::string>{"T2"}));
  // T1 was created before Enemy but joined this tag later, so it comes last.
  EXPECT_EQ(names(world().FindAllTagged("Enemy")), (std::vector<std::string>{"Enemy", "T1"}));

  EXPECT_EQ(&NeedFirst<Recorder>(world()).gameObject(), world().Find("T1"));
  EXPECT_EQ(world().FindAll<Recorder>().size(), 1u);
  // T1 and the inactive T2 count; T3 stays out.
  EXPECT_EQ(world().FindAll<Recorder>(true).size(), 2u);
}

}  // namespace shamble::test
