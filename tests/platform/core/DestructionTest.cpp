#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "support/Need.h"

namespace shamble::test {

namespace {

// Destroys `victim` from its frame tick once.
class Killer : public Component {
 public:
  Ref<GameObject> victim;
  double delay = 0.0;
  bool done = false;
  void Tick() override {
    // Tick runs each frame, but the victim may be destroyed only once; later its handle is empty.
    if (done) return;
    done = true;
    world().Destroy(victim.Get(), delay);
    // Read in the same tick as the Destroy call, to show that the handle still resolves until the
    // frame ends.
    seenRightAfter = static_cast<bool>(victim);
  }
  bool seenRightAfter = false;
};

}  // namespace

TEST_F(EngineTest, DestroyedObjectStopsTickingAtOnceAndIsRemovedAtTheEndOfTheFrame) {
  AddScene("Level", [](World& w) {
    Killer& killer = w.CreateObject("Killer").Add<Killer>();  // ticks first
    GameObject& victim = w.CreateObject("Victim");
    victim.Add<Recorder>();
    w.CreateObject("Child", &victim.transform()).Add<Recorder>();
    killer.victim = &victim;
  });
  engine->Start(0);
  Ref<GameObject> victim = world().Find("Victim");
  Ref<GameObject> child = world().Find("Victim/Child");
  ASSERT_TRUE(victim && child);
  Calls().clear();
  Frames(1);

  EXPECT_TRUE(Need<Killer>(world().Find("Killer")).seenRightAfter);  // still there in the frame
  EXPECT_EQ(CountOf("Victim.tick"), 0);
  EXPECT_EQ(CountOf("Child.tick"), 0);
  EXPECT_EQ(CountOf("Victim.destroy"), 1);
  EXPECT_EQ(CountOf("Child.destroy"), 1);
  EXPECT_LT(IndexOf("Victim.disable"), IndexOf("Victim.destroy"));
  EXPECT_FALSE(victim);
  EXPECT_FALSE(child);
  EXPECT_EQ(world().objects().size(), 1u);
}

TEST_F(EngineTest, DelayedDestructionWaitsItsGameTime) {
  // Destroy(victim, 0.5) in frame 0 at t = 0: the victim lives through frames 0..29 (30 frames,
  // half a second) and goes at the end of frame 29, whose end time reaches 0.5 s.
  AddScene("Level", [](World& w) {
    GameObject& victim = w.CreateObject("Victim");
    victim.Add<Recorder>();
    Killer& killer = w.CreateObject("Killer").Add<Killer>();
    killer.victim = &victim;
    killer.delay = 0.5;
  });
  engine->Start(0);
  Ref<GameObject> victim = world().Find("Victim");
  Frames(29);
  EXPECT_TRUE(victim);
  EXPECT_FALSE(victim->IsDestroying());
  Frames(1);
  EXPECT_FALSE(victim);
  EXPECT_EQ(CountOf("Victim.tick"), 30);
}

TEST_F(EngineTest, HandlesReadEmptyOnceTheirObjectIsGoneAndNeverResolveToANewcomer) {
  AddScene("Empty", [](World&) {});
  engine->Start(0);
  GameObject& first = world().CreateObject("First");
  Recorder& recorder = first.Add<Recorder>();
  Ref<GameObject> objectRef = &first;
  Ref<Recorder> componentRef = &recorder;
  world().Destroy(&first);
  EXPECT_TRUE(objectRef);  // marked, not yet removed
  EXPECT_TRUE(objectRef->IsDestroying());
  Frames(1);
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(componentRef);
  EXPECT_EQ(objectRef.Get(), nullptr);
  EXPECT_TRUE(objectRef == nullptr);

  // Slots are reused with a new generation.
  for (int i = 0; i < 8; ++i) world().CreateObject("Newcomer").Add<Recorder>();
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(componentRef);
  EXPECT_FALSE(Ref<GameObject>());
}

TEST_F(EngineTest, DestroyingOneComponentKeepsItsObject) {
  AddScene("Empty", [](World&) {});
  engine->Start(0);
  GameObject& object = world().CreateObject("Holder");
  Recorder& doomed = object.Add<Recorder>();
  doomed.label = "doomed";
  object.Add<Recorder>().label = "kept";
  Ref<Recorder> doomedRef = &doomed;
  world().Destroy(&doomed);
  Frames(2);
  EXPECT_FALSE(doomedRef);
  EXPECT_EQ(CountOf("doomed.destroy"), 1);
  EXPECT_EQ(CountOf("doomed.tick"), 0);
  EXPECT_EQ(CountOf("kept.tick"), 2);
  EXPECT_EQ(object.components().size(), 1u);
}

TEST_F(EngineTest, SurvivorsOutliveSceneLoadsAndTheRestGetsItsFarewell) {
  AddScene("A", [](World& w) {
    GameObject& keeper = w.CreateObject("Keeper");
    keeper.Add<Recorder>();
    w.CreateObject("KeeperChild", &keeper.transform()).Add<Recorder>();
    w.KeepAcrossScenes(keeper);
    w.CreateObject("Local").Add<Recorder>();
  });
  AddScene("B", [](World&) {});
  engine->Start(0);
  Frames(1);
  world().LoadScene(1);
  Frames(2);
  EXPECT_NE(world().Find("Keeper"), nullptr);
  EXPECT_NE(world().Find("Keeper/KeeperChild"), nullptr);
  EXPECT_EQ(world().Find("Local"), nullptr);
  EXPECT_EQ(CountOf("Local.destroy"), 1);
  EXPECT_EQ(CountOf("Keeper.destroy"), 0);
  EXPECT_EQ(CountOf("Keeper.tick"), 3);
  EXPECT_EQ(CountOf("Keeper.create"), 1);
}

TEST_F(EngineTest, TearingDownTheWorldSaysFarewellToEveryone) {
  AddScene("A", [](World& w) {
    GameObject& keeper = w.CreateObject("Keeper");
    keeper.Add<Recorder>();
    w.KeepAcrossScenes(keeper);
    w.CreateObject("Local").Add<Recorder>();
  });
  engine->Start(0);
  Frames(1);
  uint32_t before = Object::LiveCount();
  engine.reset();
  EXPECT_EQ(CountOf("Keeper.destroy"), 1);
  EXPECT_EQ(CountOf("Local.destroy"), 1);
  EXPECT_EQ(Object::LiveCount(), before - 4);  // two objects, two components
}

// Destroying most of a crowd, in an order unlike the one it was made in, and retagging some of
// the rest: the tag lists, the tick order and the object list keep their order, and the objects
// are deleted in creation order (so the ids they free are handed out again as they always were).
TEST_F(EngineTest, ACrowdThinnedOutKeepsEveryOrderAndDeletesInCreationOrder) {
  constexpr int kCrowd = 200;
  AddScene("Level", [](World& w) {
    for (int i = 0; i < kCrowd; ++i) {
      GameObject& o = w.CreateObject("O" + std::to_string(i));
      o.SetTag(i % 2 ? "Untagged" : "Enemy");
      o.Add<Recorder>();
      w.CreateObject("C" + std::to_string(i), &o.transform());
    }
  });
  engine->Start(0);
  Frames(1);
  // The survivors: every fifth, and "O7" and "O8" retagged (to the ends of their new lists).
  auto survives = [](int i) { return i % 5 == 0 || i == 7 || i == 8; };
  ObjectId lastDoomed;
  for (int i = kCrowd - 1; i >= 0; --i) {
    GameObject* o = world().Find("O" + std::to_string(i));
    ASSERT_NE(o, nullptr);
    if (survives(i)) continue;
    if (!lastDoomed.generation) lastDoomed = o->transform().children().front()->gameObject().id();
    world().Destroy(o);
  }
  world().Find("O8")->SetTag("Player");
  world().Find("O7")->SetTag("Enemy");
  world().Find("O10")->SetTag("Untagged");
  world().Find("O10")->SetTag("Enemy");
  Frames(1);

  std::vector<std::string> enemies, objects, ticks;
  for (GameObject* o : world().FindAllTagged("Enemy")) enemies.push_back(o->name());
  for (const auto& o : world().objects()) objects.push_back(o->name());
  std::vector<std::string> wantEnemies, wantObjects, wantTicks;
  for (int i = 0; i < kCrowd; ++i) {
    if (!survives(i)) continue;
    if (i % 2 == 0 && i != 8 && i != 10) wantEnemies.push_back("O" + std::to_string(i));
    wantObjects.push_back("O" + std::to_string(i));
    wantObjects.push_back("C" + std::to_string(i));
    wantTicks.push_back("O" + std::to_string(i) + ".tick");
  }
  wantEnemies.push_back("O7");
  wantEnemies.push_back("O10");
  EXPECT_EQ(enemies, wantEnemies);
  EXPECT_EQ(world().FindTagged("Enemy")->name(), "O0");
  EXPECT_EQ(world().FindTagged("Player")->name(), "O8");
  EXPECT_EQ(objects, wantObjects);

  // The object made last of the destroyed ones (a child) went last: its slot is reused first.
  EXPECT_EQ(world().CreateObject("Newcomer").id().slot, lastDoomed.slot);
  Calls().clear();
  Frames(1);
  for (const std::string& call : Calls()) {
    if (call.ends_with(".tick")) ticks.push_back(call);
  }
  EXPECT_EQ(ticks, wantTicks);
}

}  // namespace shamble::test
