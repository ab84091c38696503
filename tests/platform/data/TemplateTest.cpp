/*
 * Checks templates as the library reads them and the world spawns them: references inside each
 * copy, templates that refer to themselves, and the errors of loading a whole folder. A template
 * is written to disk, found by its file name, and then spawned at a given pose. Templates come
 * from the library as shared pointers to one loaded copy, while the objects built from them are
 * separate.
 */
#include "DataFixture.h"
#include "support/Need.h"

namespace shamble::test {

namespace {

// A door whose leaf and marker lie inside the template; the root's name comes from the file.
constexpr const char* kDoor = R"({"version": 1,
  "tag": "Door",
  "components": [{"type": "Gadget", "door": "@door_1/Leaf", "marker": "@door_1/Leaf:Marker", "count": 3}],
  "children": [{"name": "Leaf", "position": [0.5, 0], "components": [{"type": "Marker", "number": 4}]}]})";

}  // namespace

// Spawns the same template twice and checks that each gadget's references lead to its own leaf,
// not to the template or the other copy.
TEST_F(DataTest, EveryInstanceOfATemplateRefersToItsOwnObjects) {
  Write("templates/door_1.json", kDoor);
  std::string error;
  const Template* door = library.Find("door_1", error);
  ASSERT_NE(door, nullptr) << error;

  GameObject* a = world.Spawn(*door, {1, 0, 0}, Quaternion::Identity());
  GameObject* b = world.Spawn(*door, {5, 0, 0}, Quaternion::EulerZ(90));
  ASSERT_TRUE(a && b);
  for (GameObject* instance : {a, b}) {
    // Only the beginning of the name is compared: rfind with position 0 matches nowhere but at the
    // start.
    EXPECT_EQ(instance->name().rfind("door_1", 0), 0u) << instance->name();
    EXPECT_EQ(instance->tag(), "Door");
    Gadget* g = instance->Get<Gadget>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->count, 3);
    // Built, linked and only then created.
    EXPECT_TRUE(g->doorSetAtCreate);
    GameObject* leaf = &instance->transform().children()[0]->gameObject();
    EXPECT_EQ(g->door.Get(), leaf);
    EXPECT_EQ(g->marker.Get(), leaf->Get<Marker>());
    EXPECT_EQ(g->marker->number, 4);
  }
  EXPECT_NE(Need<Gadget>(a).door.Get(), Need<Gadget>(b).door.Get());
  EXPECT_EQ(b->transform().position(), Vector3(5, 0, 0));
  // The library reads a template once.
  EXPECT_EQ(library.Find("door_1", error), door);
}

// Finding the splitter must not follow its own "spawn" reference without end; the reference leads
// back to the template already being read.
TEST_F(DataTest, SceneTemplateReferencesAreLoadedWithTheSceneAndMayReferToThemselves) {
  // A splitter spawns copies of itself and of another template.
  Write("templates/splitter.json", R"({"version": 1, "name": "Blob",
    "components": [{"type": "Gadget", "spawn": "template:splitter", "door": "@Blob"}]})");
  WriteScene("Level",
             R"([{"name": "Spawner", "components": [{"type": "Gadget", "spawn": "template:splitter"}]}])");
  ASSERT_TRUE(LoadScene("Level"));

  const TemplateRef& ref = ComponentOf<Gadget>("Spawner")->spawn;
  ASSERT_TRUE(ref);
  // The library's name for a template is its file name, even though the root inside it is called
  // Blob.
  EXPECT_EQ(ref.Get()->name(), "splitter");
  GameObject* blob = world.Spawn(*ref.Get(), {}, Quaternion::Identity());
  ASSERT_NE(blob, nullptr);
  const Gadget& g = Need<Gadget>(blob);
  EXPECT_EQ(g.spawn.Get(), ref.Get());
  // "@Blob" names the root by the name the file gives it.
  EXPECT_EQ(g.door.Get(), blob);
}

TEST_F(DataTest, LoadAllReadsTheWholeFolderAndReportsEachBrokenTemplateOnce) {
  Write("templates/a_ok.json", R"({"version": 1})");
  const std::string broken = Write("templates/b_broken.json", R"({"version": 1, "colour": 1})");
  Write("templates/c_uses_broken.json",
        R"({"version": 1, "components": [{"type": "Gadget", "spawn": "template:b_broken"}]})");
  std::string error;
  // Loading goes on after a broken template, so one call gathers the errors of the whole folder.
  EXPECT_FALSE(library.LoadAll(error));
  const std::string user = dir / "templates/c_uses_broken.json";
  // The template that uses the broken one gets a short line of its own, and the cause is not
  // repeated there.
  EXPECT_EQ(
      error,
      broken +
          ": colour: unknown member; an object has name, tag, layer, active, position, rotation, scale, "
          "components and children\n" +
          user + ": components[0].spawn: template \"b_broken\" could not be loaded");
  // A sound template stays available although the call as a whole returned false.
  EXPECT_NE(library.Find("a_ok", error), nullptr);
}

}  // namespace shamble::test
