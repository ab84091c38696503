#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/SoundSource.h"
#include "platform/core/Template.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputSource.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/Preferences.h"
#include "player/Player.h"
#include "state/Layers.h"
#include "state/ProgramState.h"
#include "support/EngineFixture.h"
#include "support/Need.h"

namespace shamble::test {

// A headless engine with physics at the project's 50 Hz, the game's state at its program-start
// values, an empty store in memory and no input. Scene 0 stands in for the main menu; the
// test's level is scene 1.
class GameTest : public EngineTest {
 protected:
  // Input written in the next frame's input phase, where a key goes down, a touch begins or the
  // wheel turns; a test plugs it in as the engine's input source.
  struct NextFrameInput : InputSource {
    std::vector<std::function<void(InputState&)>> queue;
    void BeginFrame(int64_t, double, InputState& state) override {
      for (auto& write : queue) write(state);
      queue.clear();
    }
  };

  // A source of its own that presses `key` in the next frame's input phase (where a press is seen
  // as just pressed) and lets it go in the one after.
  struct KeyTap : InputSource {
    explicit KeyTap(Key tapped) : key(tapped) {}
    Key key;
    int frame = 0;
    void BeginFrame(int64_t, double, InputState& state) override {
      if (frame == 0) state.PressKey(key);
      if (frame == 1) state.ReleaseKey(key);
      ++frame;
    }
  };

  // A key pressed in the next frame and released in the one after, both frames run.
  void PressAndRelease(NextFrameInput& input, Key key) {
    input.queue.push_back([key](InputState& s) { s.PressKey(key); });
    Frames(1);
    input.queue.push_back([key](InputState& s) { s.ReleaseKey(key); });
    Frames(1);
  }

  GameTest() {
    ResetProgramState();
    Input::Reset();
    Input::SetScreenSize(1920, 1080);
    Preferences::Close();
    Preferences::EraseAll();
    engine->SetPhysics(&physics);
    AddScene("MainMenu", [](World&) {});
    AddScene("Level", [](World&) {});
    world().LoadSceneNow(1);
  }
  ~GameTest() override { Input::Reset(); }

  // Builds a tree through a template, so every component's fields are set before OnCreate runs.
  GameObject& Make(const std::string& name, const std::function<void(GameObject&)>& fill, Vector2 at = {}) {
    templates.push_back(std::make_unique<CodeTemplate>(name, fill));
    return *world().Spawn(*templates.back(), at, Quaternion::Identity());
  }
  // The player as the level template has it: a damped body, a circle, its own sound source.
  Player& MakePlayer(Vector2 at = {}, const std::function<void(GameObject&, Player&)>& extra = {}) {
    GameObject& object = Make(
        "Player",
        [&](GameObject& root) {
          root.SetTag("Player");
          root.SetLayer(layer::kPlayer);
          Body& body = root.Add<Body>();
          body.SetMass(0.3f);
          body.SetLinearDamping(4.0f);
          body.SetFreezeRotation(true);
          root.Add<CircleCollider>().SetRadius(0.3f);
          root.Add<SoundSource>();
          Player& player = root.Add<Player>();
          player.Body = &body;
          player.bonus = SoundRef{"bonus"};
          if (extra) extra(root, player);
        },
        at);
    return Need<Player>(object);
  }
  // A pick-up or box: a collider (a trigger for pick-ups) with the given tag.
  GameObject& Thing(const std::string& name, const std::string& tag, bool trigger, Vector2 at = {10, 10}) {
    GameObject& object = world().CreateObject(name);
    object.SetTag(tag);
    object.transform().SetPosition(at);
    object.Add<BoxCollider>().SetIsTrigger(trigger);
    return object;
  }
  static size_t OneShots(const Player& player) { return Need<SoundSource>(player).oneShots().size(); }
  int Count(const std::string& namePrefix) {
    int n = 0;
    for (const auto& object : world().objects()) {
      if (!object->IsDestroying() && object->name().rfind(namePrefix, 0) == 0) ++n;
    }
    return n;
  }

  PhysicsWorld physics;
  std::vector<std::unique_ptr<CodeTemplate>> templates;
};

}  // namespace shamble::test
