/*
 * Covers objects that scenes and templates build from other templates: overrides, nesting,
 * references between instances, error texts, and equality with the same objects written out by
 * hand. The fixture writes two templates, a crate and a shelf that places two crates, and each
 * test then loads a scene that uses them. Successful loads are checked through the world's
 * objects. Refused files are passed straight to ReadSceneFile, and the whole error string is
 * compared.
 */
#include "DataFixture.h"
#include "support/Need.h"

namespace shamble::test {

namespace {

// A box with a lid; its references stay inside whichever instance is built.
constexpr const char* kCrate = R"({"version": 2, "tag": "Crate", "position": [9, 9],
  "components": [{"type": "Gadget", "count": 3, "label": "plain", "door": "@crate/Lid",
                  "marker": "@crate/Lid:Marker", "mode": "Easy"}],
  "children": [{"name": "Lid", "position": [0, 0.5], "components": [{"type": "Marker", "number": 4}]}]})";

// A shelf that places two crates of its own and sets one of their fields.
constexpr const char* kShelf = R"({"version": 2, "name": "Shelf",
  "components": [{"type": "Gadget", "door": "@Shelf/crate top/Lid"}],
  "children": [{"template": "crate", "name": "crate top", "position": [0, 1], "overrides": {"Lid/Marker.number": 7}},
               {"template": "crate", "name": "crate low", "overrides": {"Gadget.label": "low"}}]})";

// Joins the logged entries one per line, so that a failed load assertion prints the reasons the
// loader logged.
std::string LogText() {
  std::string text;
  for (const LogEntry& entry : Log::Entries()) text += entry.text + "\n";
  return text;
}

}  // namespace

// Both templates are on disk before a test body runs, because the scene's instances are resolved
// by template name while it loads. The shelf refers to the crate by name, so a change to the
// crate's fields or child names also changes what the shelf tests expect.
class InstanceTest : public DataTest {
 protected:
  InstanceTest() {
    Write("templates/crate.json", kCrate);
    Write("templates/shelf.json", kShelf);
  }
  // Takes only the JSON array of objects and wraps it in a version 2 file, the version that
  // instances need. The scene file is overwritten on each call.
  bool Load(const std::string& objects) {
    Write("scenes/Level.json", R"({"version": 2, "objects": )" + objects + "}");
    return LoadScene("Level");
  }
};

// The scene sets a value for every Gadget field that the test compares except count, which must
// keep the crate's 3. The override keys show both forms: "Gadget.speed" addresses the instance's
// root, "Lid/Marker.number" a child by its path.
TEST_F(InstanceTest, OverridesOfEveryFieldKindReplaceTheTemplatesValuesAndLeaveTheRest) {
  ASSERT_TRUE(Load(R"([{"name": "Box", "components": [{"type": "Marker", "number": 1}]},
    {"template": "crate", "name": "crate big", "position": [2, 3], "rotation": 90, "scale": 2, "tag": "Big",
     "overrides": {"Gadget.basePower": 1.5, "Gadget.speed": 2.5, "Gadget.armed": true, "Gadget.label": "big",
       "Gadget.aim": [1, 2], "Gadget.offset": [1, 2, 3], "Gadget.tint": "#FF000080", "Gadget.mode": "Hard",
       "Gadget.counts": [5, 6], "Gadget.names": ["a"], "Gadget.modes": ["Easy", "Hard"], "Gadget.path": [[1, 1]],
       "Gadget.door": "@Box", "Gadget.marker": "@Box", "Gadget.targets": ["@Box", "@crate big/Lid"],
       "Gadget.spawn": "template:crate", "Gadget.sprite": "sprite:wall", "Gadget.sound": "sound:shot",
       "Gadget.font": "font:main", "Gadget.style": "style:menu", "Gadget.text": "string:Menu/Play",
       "Gadget.enabled": false, "Lid/Marker.number": 8}}])"))
      << LogText();
  GameObject* crate = world.Find("crate big");
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->tag(), "Big");
  // The instance's own position replaces the template root's [9, 9], and the two-number form
  // leaves z at 0.
  EXPECT_EQ(crate->transform().position(), Vector3(2, 3, 0));
  // A single number for scale applies to all three axes.
  EXPECT_EQ(crate->transform().localScale(), Vector3(2, 2, 2));
  const Gadget& g = Need<Gadget>(crate);
  GameObject* box = world.Find("Box");
  GameObject* lid = world.Find("crate big/Lid");
  EXPECT_EQ(g.count, 3);  // not overridden
  EXPECT_EQ(g.basePower, 1.5f);
  EXPECT_EQ(g.speed, 2.5f);
  EXPECT_TRUE(g.armed);
  EXPECT_EQ(g.label, "big");
  EXPECT_EQ(g.aim, Vector2(1, 2));
  EXPECT_EQ(g.offset, Vector3(1, 2, 3));
  // The last two hex digits are the alpha: 80 in hex is 128, so it becomes 128/255.
  EXPECT_EQ(g.tint, (Color{1, 0, 0, 128.0f / 255.0f}));
  EXPECT_EQ(g.mode, Difficulty::Hard);
  EXPECT_EQ(g.counts, (std::vector<int32_t>{5, 6}));
  EXPECT_EQ(g.names, (std::vector<std::string>{"a"}));
  EXPECT_EQ(g.modes, (std::vector<Difficulty>{Difficulty::Easy, Difficulty::Hard}));
  EXPECT_EQ(g.path, (std::vector<Vector2>{{1, 1}}));
  EXPECT_EQ(g.door.Get(), box);
  // The reference names only the object; the field's type picks the Marker on it.
  EXPECT_EQ(g.marker.Get(), box->Get<Marker>());
  ASSERT_EQ(g.targets.size(), 2u);
  EXPECT_EQ(g.targets[0].Get(), box);
  // An override is written in the scene's terms, so it reaches the lid by the instance's name,
  // "crate big/Lid", where the template itself writes "@crate/Lid".
  EXPECT_EQ(g.targets[1].Get(), lid);
  ASSERT_TRUE(g.spawn);
  EXPECT_EQ(g.spawn.Get()->name(), "crate");
  EXPECT_EQ(g.sprite.name, "wall");
  EXPECT_EQ(g.sound.name, "shot");
  EXPECT_EQ(g.font.name, "main");
  EXPECT_EQ(g.style.name, "menu");
  EXPECT_EQ(g.text.table, "Menu");
  EXPECT_FALSE(g.enabled());
  EXPECT_EQ(Need<Marker>(lid).number, 8);
}

// Two levels of nesting are involved: the scene places shelves, and each shelf places crates. The
// loop checks what both shelves share, and the lines after it check the fields in which they
// differ.
TEST_F(InstanceTest, NestedInstancesKeepTheirReferencesInsideAndTheOutermostOverrideWins) {
  // Two shelves: each one's crates and references are its own; the scene's override of a field
  // the shelf already overrides wins.
  ASSERT_TRUE(Load(R"([{"template": "shelf", "name": "shelf A"},
    {"template": "shelf", "name": "shelf B", "position": [5, 0],
     "overrides": {"crate top/Lid/Marker.number": 9, "crate low/Gadget.count": 1}}])"))
      << LogText();
  for (const char* shelf : {"shelf A", "shelf B"}) {
    SCOPED_TRACE(shelf);
    const std::string at = shelf;
    GameObject* top = world.Find(at + "/crate top");
    GameObject* low = world.Find(at + "/crate low");
    ASSERT_TRUE(top && low);
    // The shelf's own door is written as "@Shelf/crate top/Lid", yet it must lead to the lid under
    // this shelf, although neither instance is named Shelf.
    EXPECT_EQ(ComponentOf<Gadget>(at)->door.Get(), world.Find(at + "/crate top/Lid"));
    EXPECT_EQ(Need<Gadget>(top).door.Get(), world.Find(at + "/crate top/Lid"));
    EXPECT_EQ(Need<Gadget>(low).door.Get(), world.Find(at + "/crate low/Lid"));
    EXPECT_EQ(Need<Gadget>(low).label, "low");
    // The shelf overrides the label of the low crate only, so the top one keeps the crate
    // template's "plain".
    EXPECT_EQ(Need<Gadget>(top).label, "plain");
    // This position comes from the shelf's child entry, which does give one, and so replaces the
    // crate's own [9, 9].
    EXPECT_EQ(top->transform().localPosition(), Vector3(0, 1, 0));
    // The template's own root position stays for a nested instance that gives none.
    EXPECT_EQ(low->transform().localPosition(), Vector3(9, 9, 0));
  }
  // The lid's number is 4 in the crate, 7 by the shelf's override and 9 by the scene's. Shelf A
  // has no scene override, so it stops at 7, while shelf B ends at 9.
  EXPECT_EQ(ComponentOf<Marker>("shelf A/crate top/Lid")->number, 7);
  EXPECT_EQ(ComponentOf<Marker>("shelf B/crate top/Lid")->number, 9);
  // The scene changes the count for shelf B only; if the instances shared component data, shelf A
  // would show 1 here instead of the crate's 3.
  EXPECT_EQ(ComponentOf<Gadget>("shelf A/crate low")->count, 3);
  EXPECT_EQ(ComponentOf<Gadget>("shelf B/crate low")->count, 1);
  // A template that places instances builds them at run time too.
  std::string error;
  const Template* shelf = library.Find("shelf", error);
  ASSERT_NE(shelf, nullptr) << error;
  // Spawning goes through the template alone, without a scene file, and must still build both
  // nested crates and link the references inside them.
  GameObject* built = world.Spawn(*shelf, {}, Quaternion::Identity());
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(built->transform().children().size(), 2u);
  // Steps from the door's lid up to its parent, which shows that the path through the nested crate
  // was resolved inside the newly built shelf.
  EXPECT_EQ(Need<Gadget>(built).door->transform().parent()->gameObject().name(), "crate top");
}

// The two named crates point at each other, and crate 1 refers to crate 2, which stands later in
// the file. References can therefore only be resolved once all the objects of the scene are known.
TEST_F(InstanceTest, InstancesReferToEachOtherByNameAndTakeExtraChildrenAndComponents) {
  // Instances with the same name are fine while nothing refers to them by it.
  ASSERT_TRUE(Load(R"([{"template": "crate", "name": "crate 1",
      "overrides": {"Gadget.door": "@crate 2", "Gadget.marker": "@crate 2/Lid", "Gadget.targets": ["@crate 1/Handle"]},
      "children": [{"name": "Handle"}], "components": [{"type": "Marker", "number": 11}]},
    {"template": "crate", "name": "crate 2", "overrides": {"Gadget.door": "@crate 1/Handle"}},
    {"template": "crate"}, {"template": "crate"}])"))
      << LogText();
  const Gadget* one = ComponentOf<Gadget>("crate 1");
  const Gadget* two = ComponentOf<Gadget>("crate 2");
  ASSERT_TRUE(one && two);
  EXPECT_EQ(one->door.Get(), world.Find("crate 2"));
  EXPECT_EQ(one->marker.Get(), ComponentOf<Marker>("crate 2/Lid"));
  // Handle is not part of the crate template; it is a child the scene adds to crate 1, and an
  // override of that same instance may already refer to it.
  EXPECT_EQ(one->targets.at(0).Get(), world.Find("crate 1/Handle"));
  EXPECT_EQ(two->door.Get(), world.Find("crate 1/Handle"));
  // The crate's root has no Marker of its own, so the one found here is the component the scene
  // added beside the template's Gadget.
  EXPECT_EQ(ComponentOf<Marker>("crate 1")->number, 11);
  // Unnamed instances take the template's name, and their own lids.
  std::vector<GameObject*> unnamed;
  // Find by name could not tell the two unnamed crates apart, so they are collected from the
  // world's full list of objects.
  for (const auto& object : world.objects())
    if (object->name() == "crate") unnamed.push_back(object.get());
  ASSERT_EQ(unnamed.size(), 2u);
  // Each door must lead to a lid whose parent is the same crate; a reference resolved by the
  // shared name could end at the other crate's lid.
  for (GameObject* crate : unnamed)
    EXPECT_EQ(&Need<Gadget>(crate).door->transform().parent()->gameObject(), crate);
}

namespace {

// One refused scene and the complete error text it must give, with several errors separated by
// line breaks. The placeholders stand for paths that are known only once the fixture has made its
// folder.
struct InstanceError {
  const char* what;
  const char* objects;   // the scene's objects
  const char* expected;  // "$F" is the scene file, "$D" the data folder
};

// Errors of one overrides object come in two groups: first the keys that address nothing, in byte
// order, so that uppercase names sort before "count"; then the values and references that do not
// fit an existing field. A key that finds no field is reported once, and its value is not judged.
// Where two instances are both called "crate", the path "crate/Lid" is ambiguous and is refused
// instead of taking the first match. A broken template is reported again for each instance that
// uses it.
const InstanceError kErrors[] = {
    {"unknown template", R"([{"template": "crat", "name": "crat 1"}])",
     "$F: objects[0].template: template \"crat\" could not be loaded\n"
     "cannot open $D/templates/crat.json: No such file or directory"},
    {"template name of the wrong kind", R"([{"template": 3}])",
     "$F: objects[0].template: expected a template name, got 3"},
    {"name that hides the template", R"([{"template": "crate", "name": "Box 1"}])",
     "$F: objects[0].name: an instance's name begins with its template's name \"crate\", got \"Box 1\""},
    {"unknown instance member", R"([{"template": "crate", "colour": 1}])",
     "$F: objects[0].colour: unknown member; an instance has template, name, tag, layer, active, position, "
     "rotation, scale, overrides, components and children"},
    {"overrides of every wrong form", R"([{"template": "crate", "overrides": {"count": 1, "Gadget.": 1,
       "Handle/Gadget.count": 1, "Lid/Gadget.count": 1, "Marker.number": 1, "Gadget.cont": 1,
       "Gadget.count": "3", "Gadget.door": "@Nobody", "Lid/Marker.enabled": 1}}])",
     "$F: objects[0].overrides[\"Gadget.\"]: expected \"Component.field\" or \"Path/Component.field\"\n"
     "$F: objects[0].overrides[\"Gadget.cont\"]: Gadget has no field \"cont\"\n"
     "$F: objects[0].overrides[\"Handle/Gadget.count\"]: the instance has no object \"Handle\"\n"
     "$F: objects[0].overrides[\"Lid/Gadget.count\"]: \"Lid\" has no Gadget\n"
     "$F: objects[0].overrides[\"Marker.number\"]: the instance's root has no Marker\n"
     "$F: objects[0].overrides[\"count\"]: expected \"Component.field\" or \"Path/Component.field\"\n"
     "$F: objects[0].overrides[\"Gadget.count\"]: expected a whole number (32 bits), got \"3\"\n"
     "$F: objects[0].overrides[\"Gadget.door\"]: no object \"Nobody\" in this file\n"
     "$F: objects[0].overrides[\"Lid/Marker.enabled\"]: expected true or false, got 1"},
    {"overrides that are not an object", R"([{"template": "crate", "overrides": [1]}])",
     "$F: objects[0].overrides: expected an object of \"Component.field\" or \"Path/Component.field\" keys, "
     "got [1]"},
    {"a template's own names are not the scene's",
     R"([{"template": "crate", "overrides": {"Gadget.door": "@crate/Lid"}},
       {"name": "Other", "components": [{"type": "Gadget", "door": "@crate/Lid"}]}, {"template": "crate"}])",
     "$F: objects[0].overrides[\"Gadget.door\"]: \"crate/Lid\" names 2 objects in this file\n"
     "$F: objects[1].components[0].door: \"crate/Lid\" names 2 objects in this file"},
    {"a template that places itself", R"([{"template": "loop", "name": "loop 1"}])",
     "$F: objects[0].template: template \"loop\" could not be loaded\n"
     "$D/templates/loop.json: children[0].template: instances nested more than 8 deep; does template "
     "\"loop\" "
     "place itself?"},
    {"a variant of itself", R"([{"template": "selfish"}])",
     "$F: objects[0].template: template \"selfish\" could not be loaded\n"
     "$D/templates/selfish.json: template: instances nested more than 8 deep; does template \"selfish\" "
     "place "
     "itself?"},
    {"a broken template", R"([{"template": "broken"}, {"template": "broken"}])",
     "$F: objects[0].template: template \"broken\" could not be loaded\n"
     "$D/templates/broken.json: overrides[\"Gadget.count\"]: expected a whole number (32 bits), got true\n"
     "$F: objects[1].template: template \"broken\" could not be loaded\n"
     "$D/templates/broken.json: overrides[\"Gadget.count\"]: expected a whole number (32 bits), got true"},
};

}  // namespace

// The three extra templates are written here because they cannot be loaded: two place or extend
// themselves without end and are stopped by the nesting limit, and the third carries a value of
// the wrong kind. The file is read directly, so the error string can be compared in full rather
// than searched for in the log.
TEST_F(InstanceTest, EveryInstanceErrorNamesTheFileAndTheJsonPathAndNothingLoads) {
  Write("templates/loop.json", R"({"version": 2, "children": [{"template": "loop", "name": "loop inner"}]})");
  Write("templates/selfish.json", R"({"version": 2, "template": "selfish"})");
  Write("templates/broken.json",
        R"({"version": 2, "template": "crate", "overrides": {"Gadget.count": true}})");
  for (const InstanceError& c : kErrors) {
    SCOPED_TRACE(c.what);
    const std::string file =
        Write("scenes/Level.json", R"({"version": 2, "objects": )" + std::string(c.objects) + "}");
    std::string error;
    // A null result means the whole file was refused, even when some of its objects were valid.
    EXPECT_EQ(ReadSceneFile(file, library, error), nullptr);
    std::string expected = c.expected;
    for (auto [from, to] : {std::pair<std::string, std::string>{"$F", file}, {"$D", dir.path}}) {
      // The search goes on behind the inserted path, so text that came from a replacement is not
      // searched again for the same placeholder.
      for (size_t at = expected.find(from); at != std::string::npos; at = expected.find(from, at + to.size()))
        expected.replace(at, from.size(), to);
    }
    EXPECT_EQ(error, expected);
  }
  // An instance in a file of the old version is refused rather than misread.
  const std::string old = Write("scenes/Old.json", R"({"version": 1, "objects": [{"template": "crate"}]})");
  std::string error;
  EXPECT_EQ(ReadSceneFile(old, library, error), nullptr);
  EXPECT_EQ(error, old + ": objects[0].template: instances of templates need \"version\": 2");
}

// The scene holds the same crate twice, once as an instance with an override and once written out
// in full with count 5. Each is turned into text in the same way, and the two texts must match.
TEST_F(InstanceTest, AnInstanceBuildsTheSameObjectsAsItsTemplateWrittenOut) {
  // What the state dump lists: names, poses, components and their fields.
  ASSERT_TRUE(
      Load(R"([{"template": "crate", "name": "crate 1", "position": [1, 2], "overrides": {"Gadget.count": 5}},
    {"name": "copy", "tag": "Crate", "position": [1, 2],
     "components": [{"type": "Gadget", "count": 5, "label": "plain", "door": "@copy/Lid", "marker": "@copy/Lid:Marker",
                     "mode": "Easy"}],
     "children": [{"name": "Lid", "position": [0, 0.5], "components": [{"type": "Marker", "number": 4}]}]}])"))
      << LogText();
  // Describes the root and its lid as ordered JSON: tag, x and y of the position, then the fields
  // of each component. The order of components and fields therefore counts in the comparison too.
  const auto describe = [&](const std::string& at) {
    nlohmann::ordered_json out;
    for (const std::string& path : {at, at + "/Lid"}) {
      GameObject* object = world.Find(path);
      EXPECT_NE(object, nullptr) << path;
      // EXPECT_NE does not leave the lambda, so a missing object is skipped here before it is
      // dereferenced.
      if (!object) continue;
      nlohmann::ordered_json entry = {
          {"tag", object->tag()},
          {"position", {object->transform().position().x, object->transform().position().y}}};
      for (const auto& component : object->components()) {
        const ComponentType* type = types.TypeOf(*component);
        // A component whose class is not registered has no fields to write and is left out.
        if (!type) continue;
        nlohmann::ordered_json fields;
        for (const auto& field : type->fields()) fields[field->name()] = field->Write(*component);
        entry[type->name()] = fields;
      }
      out.push_back(entry);
    }
    return out.dump();
  };
  std::string expected = describe("copy");
  // References are written by object name, so the two texts differ wherever the root's name
  // occurs. The search may resume at the same position because "crate 1" does not contain "copy";
  // a replacement that did would make this loop endless.
  for (size_t at = expected.find("copy"); at != std::string::npos; at = expected.find("copy", at))
    expected.replace(at, 4, "crate 1");
  EXPECT_EQ(describe("crate 1"), expected);
}

}  // namespace shamble::test
