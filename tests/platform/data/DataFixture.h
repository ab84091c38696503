/*
 * Sets up what the data tests read files into: sample component types, a set of static values, and
 * the fixture that registers both by name. A test writes JSON into the fixture's temporary folder,
 * then reads it directly, through the template library or as a scene of the world. The names
 * registered here are the ones the JSON and the expected error lines use, so a rename must be made
 * in all three.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/data/Project.h"
#include "platform/data/SceneFile.h"
#include "platform/data/TemplateLibrary.h"
#include "platform/data/TypeRegistry.h"
#include "platform/store/Files.h"
#include "support/TempFolder.h"

namespace shamble::test {

enum class Difficulty { Easy, Normal, Hard };

class Marker : public Component {
 public:
  int32_t number = 0;
};

// A Marker by inheritance: a Ref<Marker> field may hold one.
class BigMarker : public Marker {};

// Gives Gadget a field from a base that is not a component: &Gadget::basePower has the type float
// GadgetBase::*, and the registry has to accept it for a Gadget.
struct GadgetBase {
  float basePower = 0.0f;
};

// One member of every field kind.
class Gadget : public Component, public GadgetBase {
 public:
  int32_t count = 0;
  float speed = 0.0f;
  bool armed = false;
  std::string label;
  Vector2 aim;
  Vector3 offset;
  Color tint;
  Difficulty mode = Difficulty::Normal;
  std::vector<int32_t> counts;
  std::vector<std::string> names;
  std::vector<Difficulty> modes;
  std::vector<Vector2> path;
  Ref<GameObject> door;
  Ref<Marker> marker;
  std::vector<Ref<GameObject>> targets;
  TemplateRef spawn;
  SpriteRef sprite;
  SoundRef sound;
  FontRef font;
  GuiStyleRef style;
  StringRef text;

  // What creation saw: a scene's objects must all stand, with their fields set.
  size_t objectsAtCreate = 0;
  bool doorSetAtCreate = false;
  void OnCreate() override {
    objectsAtCreate = world().objects().size();
    doorSetAtCreate = door.Get() != nullptr;
  }
};

struct GadgetState {
  static inline int32_t kills = 0;
  static inline float curHP = 0.0f;
  static inline std::string name;
  static inline Vector2 home;
  static inline std::vector<std::string> passCards;
  static inline Difficulty difficulty = Difficulty::Normal;

  // The values are static and outlast a test, so each one added above needs its line here, or a
  // test would start with what the last one left.
  static void Reset() {
    kills = 0;
    curHP = 0.0f;
    name.clear();
    home = {};
    passCards.clear();
    difficulty = Difficulty::Normal;
  }
};

// The error message for a bad value lists the names in this order.
inline const EnumNames<Difficulty> kDifficultyNames = {
    {"Easy", Difficulty::Easy}, {"Normal", Difficulty::Normal}, {"Hard", Difficulty::Hard}};

inline void RegisterTestTypes(TypeRegistry& types) {
  types.Add<Marker>("Marker").Field("number", &Marker::number);
  types.Add<BigMarker>("BigMarker").Field("number", &BigMarker::number);
  types.Add<Gadget>("Gadget")
      .Field("basePower", &Gadget::basePower)
      .Field("count", &Gadget::count)
      .Field("speed", &Gadget::speed)
      .Field("armed", &Gadget::armed)
      .Field("label", &Gadget::label)
      .Field("aim", &Gadget::aim)
      .Field("offset", &Gadget::offset)
      .Field("tint", &Gadget::tint)
      .Enum("mode", &Gadget::mode, kDifficultyNames)
      .Field("counts", &Gadget::counts)
      .Field("names", &Gadget::names)
      .Enum("modes", &Gadget::modes, kDifficultyNames)
      .Field("path", &Gadget::path)
      .Field("door", &Gadget::door)
      .Field("marker", &Gadget::marker)
      .Field("targets", &Gadget::targets)
      .Field("spawn", &Gadget::spawn)
      .Field("sprite", &Gadget::sprite)
      .Field("sound", &Gadget::sound)
      .Field("font", &Gadget::font)
      .Field("style", &Gadget::style)
      .Field("text", &Gadget::text);
  // The "Gadget." prefix is only part of the name: the values live in GadgetState, not in Gadget.
  types.Static("Gadget.kills", &GadgetState::kills);
  types.Static("Gadget.curHP", &GadgetState::curHP);
  types.Static("Gadget.name", &GadgetState::name);
  types.Static("Gadget.home", &GadgetState::home);
  types.Static("Gadget.passCards", &GadgetState::passCards);
  types.StaticEnum("Gadget.difficulty", &GadgetState::difficulty, kDifficultyNames);
}

// A data folder in /tmp (scenes/, templates/), its own registry and template library, and a
// world to build into. Declared in the order they must outlive each other.
class DataTest : public ::testing::Test {
 protected:
  // gtest builds a new fixture for each test, but the log and GadgetState are static, so they are
  // cleared here. The members are built before this body runs: library is handed types and layers
  // while both are still unfilled.
  DataTest() {
    Log::Clear();
    GadgetState::Reset();
    RegisterTestTypes(types);
    layers.names[0] = "Default";
    layers.names[9] = "Enemy";
  }

  std::string Write(const std::string& relative, const std::string& text) {
    const std::string path = dir / relative;
    std::string error;
    // EXPECT, not ASSERT: gtest's ASSERT macros return without a value, which a function returning
    // a string cannot do.
    EXPECT_TRUE(WriteFileAtomic(path, text, &error)) << error;
    return path;
  }
  std::string WriteScene(const std::string& name, const std::string& objects) {
    // `objects` goes in as raw JSON text, so a test can pass a broken array.
    return Write("scenes/" + name + ".json", R"({"version": 1, "objects": )" + objects + "}");
  }
  // Loads the scene file as the world's scene `name` (appended to its list).
  bool LoadScene(const std::string& name) {
    const int index = world.scenes().Add(name, SceneFileLoader(dir / ("scenes/" + name + ".json"), library));
    return world.LoadSceneNow(index);
  }
  template <class T>
  T* ComponentOf(const std::string& path) {
    GameObject* object = world.Find(path);
    // A wrong path fails the test but does not stop it: the caller gets null.
    EXPECT_NE(object, nullptr) << path;
    return object ? object->Get<T>() : nullptr;
  }

  TypeRegistry types;
  TempFolder dir;
  LayerNames layers;
  TemplateLibrary library{types, dir / "templates", &layers};
  World world;
};

}  // namespace shamble::test
