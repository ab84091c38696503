/*
 * Loads scene files from disk and checks what arrives in the world: field values, object members,
 * references and the moment of creation. Each test writes its JSON first, loads it by scene name,
 * and then inspects the objects by path or component type. The tests also fix two rules of
 * loading: a scene with an error leaves the current one untouched, and a file is read afresh for
 * each load.
 */
#include "DataFixture.h"

namespace shamble::test {

// Machine sets every Gadget field that is compared, while Plain sets almost nothing and so shows
// the defaults. The template file has to exist before the load, because the "spawn" field refers
// to it.
TEST_F(DataTest, SceneFieldsOfEveryKindLandInTheirMembers) {
  Write("templates/bullet_1.json", R"({"version": 1})");
  WriteScene("Level", R"([
    {"name": "Box", "components": [{"type": "BigMarker", "number": 7}]},
    {"name": "Machine", "tag": "Enemy", "layer": "Enemy", "position": [1, 2], "rotation": 90, "scale": [2, 3],
     "components": [{"type": "Gadget",
       "basePower": 1.5, "count": -12, "speed": 2.5, "armed": true, "label": "Blue",
       "aim": [0.5, -1], "offset": [1, 2, 3], "tint": "#FF800040", "mode": "Hard",
       "counts": [1, 2, 3], "names": ["a", "b"], "modes": ["Easy", "Hard"], "path": [[0, 0], [1, 1]],
       "door": "@Machine/Leaf", "marker": "@Box", "targets": ["@Box", null, "@Machine"],
       "spawn": "template:bullet_1", "sprite": "sprite:zombie", "sound": "sound:shoot1",
       "font": "font:DejaVuSans", "style": "style:menu", "text": "string:UI Feedback/difficulty_easy"}],
     "children": [{"name": "Leaf", "position": [0, 1, -2], "active": false}]},
    {"name": "Plain", "components": [{"type": "Gadget", "enabled": false, "tint": [0, 0.5, 1]}]}
  ])");
  // On failure the newest log entry is printed, which is where the loader's reason is expected.
  ASSERT_TRUE(LoadScene("Level")) << Log::Entries().back().text;

  Gadget* g = ComponentOf<Gadget>("Machine");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->basePower, 1.5f);
  EXPECT_EQ(g->count, -12);
  EXPECT_EQ(g->speed, 2.5f);
  EXPECT_TRUE(g->armed);
  EXPECT_EQ(g->label, "Blue");
  EXPECT_EQ(g->aim, Vector2(0.5f, -1.0f));
  EXPECT_EQ(g->offset, Vector3(1, 2, 3));
  // Each pair of hex digits is divided by 255: 80 in hex is 128 and 40 is 64, the latter being the
  // alpha.
  EXPECT_EQ(g->tint, (Color{1.0f, 128 / 255.0f, 0.0f, 64 / 255.0f}));
  EXPECT_EQ(g->mode, Difficulty::Hard);
  EXPECT_EQ(g->counts, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(g->names, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(g->modes, (std::vector<Difficulty>{Difficulty::Easy, Difficulty::Hard}));
  EXPECT_EQ(g->path, (std::vector<Vector2>{{0, 0}, {1, 1}}));
  // The leaf is inactive, so it is reached through its parent's children instead of by path; the
  // reference in the file still resolves to it.
  EXPECT_EQ(g->door.Get(), &world.Find("Machine")->transform().children()[0]->gameObject());
  EXPECT_EQ(g->marker.Get(), ComponentOf<BigMarker>("Box"));
  ASSERT_EQ(g->targets.size(), 3u);
  EXPECT_EQ(g->targets[0].Get(), world.Find("Box"));
  // A null in a list keeps its place as an empty reference, so the entries after it do not move
  // up.
  EXPECT_EQ(g->targets[1].Get(), nullptr);
  EXPECT_EQ(g->targets[2].Get(), world.Find("Machine"));
  ASSERT_TRUE(g->spawn);
  EXPECT_EQ(g->spawn.Get()->name(), "bullet_1");
  EXPECT_EQ(g->sprite.name, "zombie");
  EXPECT_EQ(g->sound.name, "shoot1");
  EXPECT_EQ(g->font.name, "DejaVuSans");
  EXPECT_EQ(g->style.name, "menu");
  EXPECT_EQ(g->text, (StringRef{"UI Feedback", "difficulty_easy"}));
  EXPECT_EQ(ComponentOf<BigMarker>("Box")->number, 7);

  // Object members.
  GameObject& machine = g->gameObject();
  EXPECT_EQ(machine.tag(), "Enemy");
  EXPECT_EQ(machine.layer(), 9);
  EXPECT_EQ(machine.transform().localPosition(), Vector3(1, 2, 0));
  EXPECT_NEAR(machine.transform().localEulerZ(), 90.0f, 1e-4f);
  // Two numbers set x and y, and z keeps a scale of 1.
  EXPECT_EQ(machine.transform().localScale(), Vector3(2, 3, 1));
  GameObject& leaf = *g->door.Get();
  EXPECT_EQ(leaf.name(), "Leaf");
  EXPECT_EQ(leaf.transform().localPosition(), Vector3(0, 1, -2));
  EXPECT_FALSE(leaf.ownActive());
  EXPECT_EQ(world.Find("Machine/Leaf"), nullptr);  // inactive objects are not found

  // Defaults stay where a file says nothing; "enabled" reaches the component.
  Gadget* plain = ComponentOf<Gadget>("Plain");
  ASSERT_NE(plain, nullptr);
  EXPECT_FALSE(plain->enabled());
  // With three numbers given, the alpha is filled in as 1.
  EXPECT_EQ(plain->tint, (Color{0, 0.5f, 1, 1}));
  EXPECT_EQ(plain->mode, Difficulty::Normal);
  EXPECT_EQ(plain->gameObject().tag(), "Untagged");
  EXPECT_FALSE(plain->spawn);
}

TEST_F(DataTest, CreationSeesEveryObjectOfTheSceneWithItsFieldsSet) {
  // The gadget comes first in the file and points at the last object.
  WriteScene("Level", R"([
    {"name": "First", "components": [{"type": "Gadget", "door": "@Last"}]},
    {"name": "Middle", "children": [{"name": "Child"}]},
    {"name": "Last"}
  ])");
  ASSERT_TRUE(LoadScene("Level"));
  Gadget* g = ComponentOf<Gadget>("First");
  // The count recorded when the gadget was created covers First, Middle, Child and Last. It would
  // be lower if objects were created one by one as the file is read.
  EXPECT_EQ(g->objectsAtCreate, 4u);
  EXPECT_TRUE(g->doorSetAtCreate);
  EXPECT_EQ(world.activeScene().name, "Level");
}

// A good scene is loaded first, so there is something to lose: the failed load must neither remove
// it nor change which scene is active.
TEST_F(DataTest, ABrokenSceneLoadsNothingAndTheCurrentSceneStays) {
  WriteScene("Good", R"([{"name": "Keep"}])");
  // The first object is fine; the second is not. Neither may appear.
  const std::string broken = WriteScene("Broken", R"([{"name": "Early"}, {"name": "Bad", "layer": 40}])");
  ASSERT_TRUE(LoadScene("Good"));
  EXPECT_FALSE(LoadScene("Broken"));
  EXPECT_NE(world.Find("Keep"), nullptr);
  EXPECT_EQ(world.Find("Early"), nullptr);
  EXPECT_EQ(world.activeScene().name, "Good");
  // The logged text leads from the scene's name to the file and on to the JSON path of the bad
  // member, here the second object, index 1.
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Scene \"Broken\" could not be loaded: " + broken +
                                                 ": objects[1].layer: expected a layer number"));
}

// Boxes carries a Marker and a BigMarker, both of which fit the field. Their numbers, 1 and 2,
// tell which of them was chosen.
TEST_F(DataTest, ComponentReferencesFindTheNamedTypeOrTheFirstThatFits) {
  WriteScene("Level", R"([
    {"name": "Boxes", "components": [{"type": "Gadget"}, {"type": "Marker", "number": 1}, {"type": "BigMarker", "number": 2}]},
    {"name": "ByType", "components": [{"type": "Gadget", "marker": "@Boxes:BigMarker"}]},
    {"name": "ByField", "components": [{"type": "Gadget", "marker": "@Boxes"}]},
    {"name": "None", "components": [{"type": "Gadget", "marker": null}]}
  ])");
  ASSERT_TRUE(LoadScene("Level"));
  EXPECT_EQ(ComponentOf<Gadget>("ByType")->marker->number, 2);
  // Without a type after the colon, the first fitting component in file order wins, so moving the
  // components in the scene would change this result.
  EXPECT_EQ(ComponentOf<Gadget>("ByField")->marker->number, 1);
  EXPECT_FALSE(ComponentOf<Gadget>("None")->marker);
}

TEST_F(DataTest, ASceneFileIsReadAgainAtEveryLoad) {
  WriteScene("Level", R"([{"name": "Old"}])");
  ASSERT_TRUE(LoadScene("Level"));
  WriteScene("Level", R"([{"name": "New"}])");
  // Loads the scene by index the second time, with the file rewritten in between; content kept
  // from the first load would bring back Old.
  ASSERT_TRUE(world.LoadSceneNow(0));
  EXPECT_EQ(world.Find("Old"), nullptr);
  EXPECT_NE(world.Find("New"), nullptr);
}

}  // namespace shamble::test
