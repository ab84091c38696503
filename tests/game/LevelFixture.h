#pragma once

#include <functional>
#include <string>

#include "GameFixture.h"
#include "platform/core/Log.h"
#include "state/Layers.h"

namespace shamble::test {

// The game's engine with the level's furniture in mind: the player's layer named "Player",
// objects made in one go (so their fields are set before creation) and a count of errors.
class LevelTest : public GameTest {
 protected:
  static constexpr int kPlayerLayer = layer::kPlayer;

  LevelTest() {
    physics.layers().SetName(kPlayerLayer, "Player");
    Log::Clear();  // the in-memory store's note about having no file
  }

  // A bare stand-in for the player: tagged and on its layer, with a dynamic circle so that it
  // meets triggers, but no Player component.
  GameObject& Visitor(Vector2 at, const std::string& tag = "Player", int layer = kPlayerLayer) {
    GameObject& object = world().CreateObject("Visitor");
    object.SetTag(tag);
    object.SetLayer(layer);
    object.transform().SetPosition(at);
    object.Add<Body>();
    object.Add<CircleCollider>().SetRadius(0.3f);
    return object;
  }
  GameObject& Place(const std::string& name, Vector2 at = {}) {
    GameObject& object = world().CreateObject(name);
    object.transform().SetPosition(at);
    return object;
  }
  // Error lines since the fixture was made.
  static int Errors() {
    int n = 0;
    for (const LogEntry& entry : Log::Entries()) n += entry.level == LogLevel::Error;
    return n;
  }
};

// A level whose keys the test presses (Press: down in the next frame, up in the one after).
class KeyedLevelTest : public LevelTest {
 protected:
  KeyedLevelTest() { engine->SetInputSource(&keys); }
  void Press(Key key) { PressAndRelease(keys, key); }

  NextFrameInput keys;
};

}  // namespace shamble::test
