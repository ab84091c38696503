/*
 * Feeds broken scene, template and project files to their readers and checks that they are refused
 * with messages that give the place in the file. A table of cases is run by one test, which writes
 * each text, calls the reader the case names and compares the error text once the real paths are
 * put in. The later tests cover limits on components, nesting, the number of errors and the length
 * of a quoted value. They all run on DataTest, so the expected lines depend on the types, fields
 * and layers it registers.
 */
#include "DataFixture.h"
#include "platform/data/ObjectReader.h"
#include "platform/data/WorldLimits.h"

namespace shamble::test {

namespace {

enum class Reader { Scene, Template, Project };

// One broken file and the message it must give. `what` labels a failure, and the text "syntax
// error" there also switches the comparison to a prefix.
struct ErrorCase {
  const char* what;
  Reader reader;
  // The file's text; null for a file that does not exist.
  const char* text;
  // Every error line; "$F" is the file's path, "$D" the data folder's.
  const char* expected;
};

// A scene whose one object is "Thing" with the given component.
#define ONE_COMPONENT(component)                                                                                                   \
  R"({"version": 1, "objects": [{"name": "Box", "components": [{"type": "Marker"}]}, {"name": "Thing", "components": [)" component \
  "]}]}"

// Errors are compared in order, one to a line. A component's fields come out alphabetically, not
// as written: the case of wrong kinds has count before aim in its JSON, but aim first in its
// errors. ONE_COMPONENT puts Box ahead of Thing, so its errors are at objects[1]; Box, with its
// Marker, is there for references to find.
const ErrorCase kCases[] = {
    {"missing file", Reader::Scene, nullptr, "cannot open $F: No such file or directory"},
    {"syntax error", Reader::Scene, "{\"version\": 1,\n  \"objects\": [}\n",
     "$F: line 2, column 15: syntax error"},
    {"not an object", Reader::Scene, "[1, 2]", "$F: expected an object at the top, got [1,2]"},
    {"two objects arrays", Reader::Scene,
     "{\"version\": 1,\n \"objects\": [{\"name\": \"A\"}],\n \"objects\": []}",
     "$F: line 3, column 2: duplicate key \"objects\""},
    {"no version", Reader::Scene, R"({"objects": []})",
     "$F: version: missing; this program reads versions 1 to 2"},
    {"wrong version", Reader::Scene, R"({"version": 3, "objects": []})",
     "$F: version: this program reads versions 1 to 2, got 3"},
    {"version as text", Reader::Template, R"({"version": "1"})",
     "$F: version: this program reads versions 1 to 2, got \"1\""},
    {"no objects", Reader::Scene, R"({"version": 1})",
     "$F: objects: missing; a scene lists its objects (an empty scene has [])"},
    {"unknown scene member", Reader::Scene, R"({"version": 1, "objects": [], "lights": 1})",
     "$F: lights: unknown member; a scene file has version and objects"},
    {"unknown object member", Reader::Scene, R"({"version": 1, "objects": [{"name": "A", "colour": 1}]})",
     "$F: objects[0].colour: unknown member; an object has name, tag, layer, active, position, rotation, "
     "scale, "
     "components and children"},
    {"object without a name", Reader::Scene, R"({"version": 1, "objects": [{"children": [{}]}]})",
     "$F: objects[0].name: missing; every object but a template's root needs a name\n"
     "$F: objects[0].children[0].name: missing; every object but a template's root needs a name"},
    {"object member of the wrong kind", Reader::Scene,
     R"({"version": 1, "objects": [{"name": "A", "position": [1], "rotation": "90", "scale": [1, 2, 3, 4], "active": 1}]})",
     "$F: objects[0].active: expected true or false, got 1\n"
     "$F: objects[0].position: expected [x, y] or [x, y, z], got [1]\n"
     "$F: objects[0].rotation: expected a number, got \"90\"\n"
     "$F: objects[0].scale: expected a number, [x, y] or [x, y, z], got [1,2,3,4]"},
    {"places and sizes beyond the world", Reader::Scene,
     R"({"version": 1, "objects": [{"name": "A", "position": [0, 2e8]}, {"name": "B", "scale": [1, -5000]},
         {"name": "C", "position": [4096, -4096, 0], "scale": 4096}]})",
     "$F: objects[0].position: out of the world's bounds ([0,200000000.0]); every part must lie within 4096 "
     "of 0\n"
     "$F: objects[1].scale: out of the world's bounds ([1,-5000]); every part must lie within 4096 of 0"},
    {"unknown layer name", Reader::Scene, R"({"version": 1, "objects": [{"name": "A", "layer": "Ghost"}]})",
     "$F: objects[0].layer: no layer named \"Ghost\" in the project"},
    {"layer out of range", Reader::Scene, R"({"version": 1, "objects": [{"name": "A", "layer": 32}]})",
     "$F: objects[0].layer: expected a layer number from 0 to 31 or a layer name, got 32"},
    {"unknown component type", Reader::Scene, ONE_COMPONENT(R"({"type": "Dor"})"),
     "$F: objects[1].components[0].type: no component type \"Dor\""},
    {"component without a type", Reader::Scene, ONE_COMPONENT(R"({"count": 1})"),
     "$F: objects[1].components[0].type: missing; every component names its type"},
    {"unknown field", Reader::Scene, ONE_COMPONENT(R"({"type": "Gadget", "Pas": "Blue"})"),
     "$F: objects[1].components[0].Pas: Gadget has no field \"Pas\""},
    {"fields of the wrong kind", Reader::Scene,
     ONE_COMPONENT(R"({"type": "Gadget", "count": 2.5, "speed": "fast", "armed": "yes", "label": 3,
                       "aim": [1, 2, 3], "tint": [1, 2, 0], "mode": "Medium", "counts": [1, "2"], "names": "a",
                       "enabled": 0})"),
     "$F: objects[1].components[0].aim: expected [x, y], got [1,2,3]\n"
     "$F: objects[1].components[0].armed: expected true or false, got \"yes\"\n"
     "$F: objects[1].components[0].count: expected a whole number (32 bits), got 2.5\n"
     "$F: objects[1].components[0].counts[1]: expected a whole number (32 bits), got \"2\"\n"
     "$F: objects[1].components[0].enabled: expected true or false, got 0\n"
     "$F: objects[1].components[0].label: expected a string, got 3\n"
     "$F: objects[1].components[0].mode: expected one of \"Easy\", \"Normal\", \"Hard\", got \"Medium\"\n"
     "$F: objects[1].components[0].names: expected an array, got \"a\"\n"
     "$F: objects[1].components[0].speed: expected a number, got \"fast\"\n"
     "$F: objects[1].components[0].tint: expected [r, g, b], [r, g, b, a] (0 to 1), \"#RRGGBB\" or "
     "\"#RRGGBBAA\", got [1,2,0]"},
    {"number out of range", Reader::Scene,
     ONE_COMPONENT(R"({"type": "Gadget", "count": 3000000000, "speed": 1e300})"),
     "$F: objects[1].components[0].count: expected a whole number (32 bits), got 3000000000\n"
     "$F: objects[1].components[0].speed: expected a number, got 1e+300"},
    {"bad colour text", Reader::Scene, ONE_COMPONENT(R"({"type": "Gadget", "tint": "#12345G"})"),
     "$F: objects[1].components[0].tint: expected [r, g, b], [r, g, b, a] (0 to 1), \"#RRGGBB\" or "
     "\"#RRGGBBAA\", got \"#12345G\""},
    {"asset references of the wrong form", Reader::Scene,
     ONE_COMPONENT(
         R"({"type": "Gadget", "sprite": "sound:shoot1", "sound": "sound:", "text": "string:NoEntry",
                       "spawn": "bullet_1"})"),
     "$F: objects[1].components[0].sound: expected \"sound:NAME\" or null, got \"sound:\"\n"
     "$F: objects[1].components[0].spawn: expected \"template:NAME\" or null, got \"bullet_1\"\n"
     "$F: objects[1].components[0].sprite: expected \"sprite:NAME\" or null, got \"sound:shoot1\"\n"
     "$F: objects[1].components[0].text: expected \"string:Table/entry\" or null, got \"string:NoEntry\""},
    {"missing template", Reader::Scene, ONE_COMPONENT(R"({"type": "Gadget", "spawn": "template:nope"})"),
     "$F: objects[1].components[0].spawn: template \"nope\" could not be loaded\n"
     "cannot open $D/templates/nope.json: No such file or directory"},
    {"dangling reference", Reader::Scene, ONE_COMPONENT(R"({"type": "Gadget", "door": "@Leaf"})"),
     "$F: objects[1].components[0].door: no object \"Leaf\" in this file"},
    {"dangling reference in a child", Reader::Scene,
     R"({"version": 1, "objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Gadget", "targets": ["@A", "@A/C"]}]}]}]})",
     "$F: objects[0].children[0].components[0].targets[1]: no object \"A/C\" in this file"},
    {"ambiguous reference", Reader::Scene,
     R"({"version": 1, "objects": [{"name": "Twin"}, {"name": "Twin"}, {"name": "T", "components": [{"type": "Gadget", "door": "@Twin"}]}]})",
     "$F: objects[2].components[0].door: \"Twin\" names 2 objects in this file"},
    {"reference without @", Reader::Scene, ONE_COMPONENT(R"({"type": "Gadget", "door": "Box"})"),
     "$F: objects[1].components[0].door: expected \"@Path\" or null, got \"Box\""},
    {"object reference with a type", Reader::Scene,
     ONE_COMPONENT(R"({"type": "Gadget", "door": "@Box:Marker"})"),
     "$F: objects[1].components[0].door: this field holds an object, not a component: leave out \":Marker\""},
    {"component reference to a missing component", Reader::Scene,
     ONE_COMPONENT(R"({"type": "Gadget", "marker": "@Thing:BigMarker"})"),
     "$F: objects[1].components[0].marker: \"Thing\" has no BigMarker"},
    {"component reference to another type", Reader::Scene,
     ONE_COMPONENT(R"({"type": "Gadget", "marker": "@Thing:Gadget"})"),
     "$F: objects[1].components[0].marker: Gadget is not a component type this field can hold"},
    {"component reference without a fitting component", Reader::Scene,
     ONE_COMPONENT(R"({"type": "Gadget", "marker": "@Thing"})"),
     "$F: objects[1].components[0].marker: \"Thing\" has no component this field can hold"},
    {"template paths start at its root", Reader::Template,
     R"({"version": 1, "children": [{"name": "Leaf"}], "components": [{"type": "Gadget", "door": "@Leaf"}]})",
     "$F: components[0].door: no object \"Leaf\" in this file"},
    {"template with a broken child", Reader::Template,
     R"({"version": 1, "children": [{"name": "A", "tag": 5}]})",
     "$F: children[0].tag: expected a string, got 5"},
    {"project without its members", Reader::Project, R"({"version": 1, "scenes": [], "speed": 3})",
     "$F: speed: unknown member; a project has version, scenes, layers, collision, physicsRate and "
     "pixelsPerUnit\n"
     "$F: scenes: expected an array of scene names (at least one), got []\n"
     "$F: layers: missing\n$F: collision: missing\n$F: physicsRate: missing\n$F: pixelsPerUnit: missing"},
    {"project with wrong values", Reader::Project,
     R"({"version": 1, "scenes": ["A", "A", "x/y", 3], "layers": {"0": "Default", "32": "Far", "5": "Default", "7": ""},
         "collision": {"Default": ["Ghost"], "Ghost": []}, "physicsRate": 0, "pixelsPerUnit": -1})",
     "$F: scenes[1]: the scene \"A\" is listed twice\n"
     "$F: scenes[2]: \"x/y\" is not a scene name\n"
     "$F: scenes[3]: expected a string, got 3\n"
     "$F: layers.32: layers are numbered 0 to 31\n"
     "$F: layers.5: the layer name \"Default\" is given twice\n"
     "$F: layers.7: a layer name cannot be empty\n"
     "$F: collision.Default[0]: expected a layer name, got \"Ghost\"\n"
     "$F: collision.Ghost: no layer named \"Ghost\"\n"
     "$F: physicsRate: expected a rate from 1 to 1000 ticks a second, got 0\n"
     "$F: pixelsPerUnit: expected a positive number, got -1"},
};

#undef ONE_COMPONENT

// Replaces every occurrence of `from`, which must not be empty: an empty one is found at every
// place and the loop would not end.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  // The search goes on after the inserted text, so a `to` that contains `from` is not replaced
  // again.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace

// Runs every case of the table; with EXPECT throughout, a failed case does not keep the later ones
// from running.
TEST_F(DataTest, EveryErrorNamesTheFileAndTheJsonPath) {
  int n = 0;
  for (const ErrorCase& c : kCases) {
    // The number keeps files apart: a case without text, such as case0, finds no file that another
    // case wrote.
    const std::string name = "case" + std::to_string(n++);
    // A template must be in templates/ because the library finds it by name. The two other readers
    // are given the path, so a project file can lie in scenes/ as well.
    const std::string file =
        dir / ((c.reader == Reader::Template ? "templates/" : "scenes/") + name + ".json");
    // Write takes a path relative to the folder, so the folder's path and the slash after it are
    // cut off: /tmp/x/scenes/case1.json becomes scenes/case1.json when dir.path is /tmp/x.
    if (c.text) Write(file.substr(dir.path.size() + 1), c.text);
    std::string error;
    bool loaded = false;
    // Failure has a different form from reader to reader, a null pointer or an empty optional;
    // `loaded` reduces them to one answer.
    switch (c.reader) {
      case Reader::Scene:
        loaded = ReadSceneFile(file, library, error) != nullptr;
        break;
      case Reader::Template:
        loaded = library.Find(name, error) != nullptr;
        break;
      case Reader::Project:
        loaded = ReadProjectFile(file, error).has_value();
        break;
    }
    EXPECT_FALSE(loaded) << c.what;
    // $D is for messages that name a second file: the missing template is reported at its place in
    // the scene, then with the path under templates/ that could not be opened.
    const std::string expected = Replace(Replace(c.expected, "$F", file), "$D", dir.path);
    // A syntax error's explanation is nlohmann's; the place is ours to check.
    if (std::string(c.what) == "syntax error") {
      EXPECT_EQ(error.substr(0, expected.size()), expected) << c.what;
    } else {
      EXPECT_EQ(error, expected) << c.what;
    }
  }
}

// The limit itself is allowed: the first file holds exactly that many and loads, the second holds
// one more and is refused.
TEST_F(DataTest, ATemplateHoldsAtMostTheLimitOfComponents) {
  // A hundred thousand colliders on one body crashed the release build; the limit stops it
  // where the file is read.
  for (const size_t count : {kMaxTemplateComponents, kMaxTemplateComponents + 1}) {
    std::string components;
    for (size_t i = 0; i < count; ++i) components += std::string(i ? "," : "") + R"({"type": "Marker"})";
    const std::string name = "Many" + std::to_string(count);
    const std::string file =
        Write("templates/" + name + ".json", R"({"version": 1, "components": [)" + components + "]}");
    std::string error;
    const bool loaded = library.Find(name, error) != nullptr;
    EXPECT_EQ(loaded, count == kMaxTemplateComponents) << error;
    if (!loaded) {
      // The file has no children, so the 1 object is the template's root. The numbers are written
      // out, so a new kMaxTemplateComponents needs a new text here.
      EXPECT_EQ(error, file +
                           ": 1 objects and 2001 components; a template holds at most 2000 objects and 2000 "
                           "components (colliders among them)");
    }
  }
}

TEST_F(DataTest, DeepNestingIsRefusedWithItsPlace) {
  // Deep JSON fails before any reader walks it; a tree of objects nested within the JSON limit
  // still stops at its own.
  const std::string deepValue =
      WriteScene("DeepValue",
                 R"([{"name": "A", "active": )" + std::string(100000, '[') + std::string(100000, ']') + "}]");
  std::string error;
  EXPECT_EQ(ReadSceneFile(deepValue, library, error), nullptr);
  // The text before the value's first [ is 51 characters, and three levels are open there: the
  // file, the objects array and the object. So 253 more brackets fit, and the 254th, at column 51
  // + 254 = 305, opens level 257.
  EXPECT_EQ(error, deepValue + ": line 1, column 305: nested deeper than 256 levels");

  std::string tree = R"({"name": "A"})";
  std::string deepest = "objects[0]";
  // Each turn wraps the tree in one more object, from the inside out. With a limit of 100 this
  // gives 110 wraps of two JSON levels each, and with the innermost object and the file's own {
  // and [ 223 levels, under the JSON limit of 256, so the object limit is the one that is met.
  for (int i = 0; i < ObjectReader::kMaxDepth + 10; ++i) {
    tree = R"({"name": "A", "children": [)" + tree + "]}";
    // The path stops growing at the limit: objects[0] and 100 levels of children below it are
    // read, and the error is at the children of the last of them.
    if (i < ObjectReader::kMaxDepth) deepest += ".children[0]";
  }
  const std::string deepTree = WriteScene("DeepTree", "[" + tree + "]");
  EXPECT_EQ(ReadSceneFile(deepTree, library, error), nullptr);
  EXPECT_EQ(error,
            deepTree + ": " + deepest + ".children: objects nest deeper than 100 levels here; left out");

  // A template's root is itself an object, so here the tree starts as its first child and the
  // place differs from the scene's; only the wording is looked for.
  Write("templates/deep.json", R"({"version": 1, "children": [)" + tree + "]}");
  EXPECT_EQ(library.Find("deep", error), nullptr);
  EXPECT_NE(error.find("objects nest deeper than 100 levels here"), std::string::npos) << error;
}

TEST_F(DataTest, AFileWithManyErrorsReportsTheFirstTwenty) {
  std::string objects = "[";
  // Layers run from 0 to 31, so -1 gives one error for each of the 25 objects.
  for (int i = 0; i < 25; ++i) objects += std::string(i ? "," : "") + R"({"name": "A", "layer": -1})";
  const std::string file = WriteScene("Many", objects + "]");
  std::string error;
  EXPECT_EQ(ReadSceneFile(file, library, error), nullptr);
  // Twenty error lines end in a newline each, and the closing line has none.
  EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 20);
  // Indices start at 0: objects[19] is the twentieth and last error shown, and objects[20] falls
  // under the count of 25 - 20 = 5.
  EXPECT_NE(error.find(file + ": objects[19].layer: "), std::string::npos);
  EXPECT_EQ(error.find("objects[20]"), std::string::npos);
  EXPECT_EQ(error.substr(error.rfind('\n') + 1), "(5 more errors)");
}

}  // namespace shamble::test

namespace shamble::test {

TEST_F(DataTest, AShortenedValueInAMessageIsCutBetweenCharacters) {
  // 40 bytes of the quote and "é"s put the cut in the middle of a two-byte character.
  std::string text = "\"";
  // Thirty characters of two bytes make the value 62 bytes with its quotes, long enough to be
  // shortened. After the opening quote, 19 characters end at byte 39, and byte 40 is the first
  // half of the twentieth.
  for (int i = 0; i < 30; ++i) text += "\xC3\xA9";
  const std::string file = WriteScene("Long", R"([{"name": "A", "active": )" + text + "\"}]");
  std::string error;
  ASSERT_EQ(ReadSceneFile(file, library, error), nullptr);
  // The log goes into the JSON dump: invalid UTF-8 would be replaced there, valid text kept as is.
  const nlohmann::json line(error);
  using Handler = nlohmann::json::error_handler_t;
  // `replace` puts U+FFFD where a byte is invalid and `ignore` drops it, so the two dumps agree
  // only if the message is valid UTF-8.
  EXPECT_EQ(line.dump(-1, ' ', false, Handler::replace), line.dump(-1, ' ', false, Handler::ignore));
  // The last five bytes are the two of a whole character and the three dots.
  EXPECT_EQ(error.substr(error.size() - 5), "\xC3\xA9...") << error;
}

}  // namespace shamble::test
