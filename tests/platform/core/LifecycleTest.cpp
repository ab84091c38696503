#include <gtest/gtest.h>

#include "platform/core/Template.h"
#include "support/EngineFixture.h"
#include "support/Need.h"

namespace shamble::test {

namespace {

// Counts the scene's objects when it is created: a scene load must have built them all by then.
class Census : public Component {
 public:
  size_t seenAtCreate = 0;
  void OnCreate() override { seenAtCreate = world().objects().size(); }
};

// Spawns an instance of `tmpl` from its first frame tick.
class Spawner : public Component {
 public:
  const Template* tmpl = nullptr;
  Ref<GameObject> spawned;
  void Tick() override {
    if (!spawned && tmpl) spawned = world().Spawn(*tmpl, {1, 2, 0}, Quaternion::EulerZ(90));
  }
};

// A singleton that survives scene loads; a later copy destroys itself at creation.
class Keeper : public Recorder {
 public:
  static inline Keeper* instance = nullptr;
  void OnCreate() override {
    Recorder::OnCreate();
    if (instance) {
      world().Destroy(&gameObject());
      return;
    }
    instance = this;
    world().KeepAcrossScenes(gameObject());
  }
  void OnDestroy() override {
    Recorder::OnDestroy();
    if (instance == this) instance = nullptr;
  }
};

}  // namespace

TEST_F(EngineTest, SceneLoadBuildsEverythingBeforeCreationThenEnablesThenNotifies) {
  AddScene("Level", [](World& w) {
    w.CreateObject("A").Add<Census>();
    w.CreateObject("B").Add<Recorder>();
    w.CreateObject("C").Add<Recorder>();
  });
  world().AddSceneLoadedListener([](const SceneInfo& s) { Calls().push_back("loaded:" + s.name); });
  ASSERT_TRUE(engine->Start(0));

  EXPECT_EQ(Need<Census>(world().Find("A")).seenAtCreate, 3u);
  EXPECT_EQ(Calls(),
            (std::vector<std::string>{"B.create", "C.create", "B.enable", "C.enable", "loaded:Level"}));
  EXPECT_EQ(world().activeScene().name, "Level");
  EXPECT_EQ(world().activeScene().index, 0);
}

TEST_F(EngineTest, ComponentAddedAtRunTimeIsCreatedThenEnabledThenStartedBeforeItsFirstTick) {
  AddScene("Empty", [](World&) {});
  engine->Start(0);
  GameObject& object = world().CreateObject("R");
  object.Add<Recorder>();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"R.create", "R.enable"}));
  Frames(1);
  EXPECT_LT(IndexOf("R.start"), IndexOf("R.tick"));
  EXPECT_LT(IndexOf("R.tick"), IndexOf("R.late"));
}

TEST_F(EngineTest, InstanceMadeDuringATickStartsBeforeItsFirstPhysicsTick) {
  CodeTemplate bullet("bullet_1", [](GameObject& root) { root.Add<Recorder>().label = "bullet"; });
  AddScene("Level", [&bullet](World& w) { w.CreateObject("S").Add<Spawner>().tmpl = &bullet; });
  engine->Start(0);
  // Frame 0 has no physics tick (1/60 < 1/50); the spawn happens in its frame tick.
  Frames(1);
  Spawner* spawner = world().Find("S")->Get<Spawner>();
  ASSERT_TRUE(spawner->spawned);
  GameObject& instance = *spawner->spawned;
  EXPECT_EQ(instance.name().rfind("bullet_1", 0), 0u) << instance.name();
  EXPECT_FLOAT_EQ(instance.transform().position().y, 2.0f);
  EXPECT_FLOAT_EQ(instance.transform().eulerZ(), 90.0f);
  EXPECT_EQ(CountOf("bullet.start"), 0);
  EXPECT_EQ(CountOf("bullet.tick"), 0);  // made during the tick pass: it waits for the next frame

  Frames(1);  // frame 1 has a physics tick before its frame tick
  ASSERT_GE(IndexOf("bullet.physics"), 0);
  EXPECT_LT(IndexOf("bullet.start"), IndexOf("bullet.physics"));
  EXPECT_LT(IndexOf("bullet.physics"), IndexOf("bullet.tick"));
  EXPECT_EQ(CountOf("bullet.start"), 1);
}

TEST_F(EngineTest, SelfDestroyingDuplicateNeverTicksAndTheSurvivorKeepsGoing) {
  Keeper::instance = nullptr;
  AddScene("MainMenu", [](World& w) {
    w.CreateObject("Controller").Add<Keeper>();
    w.CreateObject("Menu").Add<Recorder>();
  });
  AddScene("Level", [](World& w) { w.CreateObject("Player").Add<Recorder>(); });
  engine->Start(0);
  Frames(2);
  world().LoadScene(1);
  Frames(1);
  world().LoadScene("MainMenu");
  Frames(1);
  Calls().clear();
  Frames(3);

  // One controller only, the first; the duplicate was created and destroyed without a tick.
  std::vector<GameObject*> controllers;
  for (const auto& object : world().objects()) {
    if (object->name() == "Controller") controllers.push_back(object.get());
  }
  ASSERT_EQ(controllers.size(), 1u);
  EXPECT_EQ(controllers[0]->Get<Keeper>(), Keeper::instance);
  EXPECT_EQ(CountOf("Controller.tick"), 3);  // the survivor only: one tick a frame
  EXPECT_EQ(world().Find("Player"), nullptr);
  EXPECT_NE(world().Find("Menu"), nullptr);
}

TEST_F(EngineTest, DuplicateDestroyedAtCreationGetsNoStartOrTick) {
  Keeper::instance = nullptr;
  AddScene("MainMenu", [](World& w) { w.CreateObject("Controller").Add<Keeper>(); });
  engine->Start(0);
  Frames(1);
  world().LoadScene(0);
  Calls().clear();
  Frames(2);
  // The reload's copy: created, then gone at the end of the load, never enabled or started.
  EXPECT_EQ(CountOf("Controller.create"), 1);
  EXPECT_EQ(CountOf("Controller.enable"), 0);
  EXPECT_EQ(CountOf("Controller.destroy"), 1);
  EXPECT_EQ(CountOf("Controller.start"), 0);
  EXPECT_EQ(CountOf("Controller.tick"), 2);  // the survivor's, one a frame
}

TEST_F(EngineTest, SceneLoadHappensAtTheEndOfTheFrameAndReplacesTheOldScene) {
  AddScene("First", [](World& w) { w.CreateObject("Old").Add<Recorder>(); });
  AddScene("Second", [](World& w) { w.CreateObject("New").Add<Recorder>(); });
  std::vector<std::string> loaded;
  world().AddSceneLoadedListener([&loaded](const SceneInfo& s) { loaded.push_back(s.name); });
  engine->Start(0);
  Frames(1);
  Calls().clear();
  world().LoadScene("Second");
  EXPECT_EQ(world().activeScene().name, "First");  // not yet
  Frames(1);
  // The old scene still ran its whole frame, then went, then the new one was built.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Old.physics", "Old.tick", "Old.late", "Old.disable",
                                               "Old.destroy", "New.create", "New.enable"}));
  EXPECT_EQ(world().activeScene().name, "Second");
  EXPECT_EQ(world().activeScene().index, 1);
  EXPECT_EQ(loaded, (std::vector<std::string>{"First", "Second"}));

  // Unknown scenes are error lines and change nothing.
  world().LoadScene("Nowhere");
  world().LoadScene(7);
  Frames(1);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "\"Nowhere\" is not in the scene list"));
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Scene 7 is not in the scene list"));
  EXPECT_EQ(world().activeScene().name, "Second");
}

TEST_F(EngineTest, BrokenSceneIsRefusedBeforeTheCurrentSceneIsTornDown) {
  AddScene("Good", [](World& w) { w.CreateObject("Keep").Add<Recorder>(); });
  world().scenes().Add("Broken", [](std::string& error) -> std::unique_ptr<SceneContent> {
    error = "scenes/broken.json: objects[0].components[0]: unknown component type \"Nope\"";
    return nullptr;
  });
  engine->Start(0);
  world().LoadScene(1);
  Frames(1);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Scene \"Broken\" could not be loaded: scenes/broken.json"));
  EXPECT_NE(world().Find("Keep"), nullptr);
  EXPECT_EQ(world().activeScene().name, "Good");
}

}  // namespace shamble::test
