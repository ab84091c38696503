/*
 * Exercises the type registry's text and JSON view of fields: setting class-wide fields, dumping
 * them, and writing one component's fields back out. The first test runs a table of name and text
 * pairs in order against the same statics, so the asserts after the loop see the last accepted
 * value of each field. The second loads a scene, dumps its Gadget, then destroys the object the
 * Gadget points to and reads the references again.
 */
#include "DataFixture.h"

namespace shamble::test {

TEST_F(DataTest, StaticsAreSetFromJsonOrCommandLineTextAndDumpedInNameOrder) {
  struct Case {
    const char* name;
    const char* text;
    bool ok;
    const char* error;
  };
  const Case cases[] = {
      {"Gadget.curHP", "100", true, ""},
      {"Gadget.kills", "-3", true, ""},
      {"Gadget.kills", "2.5", false, "Gadget.kills: expected a whole number (32 bits), got 2.5"},
      {"Gadget.kills", "many", false, "Gadget.kills: expected a whole number (32 bits), got \"many\""},
      // Text that is no JSON is a string; a string field also takes text that looks like a number.
      {"Gadget.name", "Bob", true, ""},
      {"Gadget.name", "100", true, ""},
      {"Gadget.name", "\"quoted\"", true, ""},
      {"Gadget.home", "[1.5, -2]", true, ""},
      {"Gadget.home", "[1]", false, "Gadget.home: expected [x, y], got [1]"},
      {"Gadget.passCards", R"(["Blue", "Red"])", true, ""},
      {"Gadget.passCards", R"(["Blue", 3])", false, "Gadget.passCards[1]: expected a string, got 3"},
      {"Gadget.difficulty", "Hard", true, ""},
      {"Gadget.curHp", "1", false, "no class-wide field \"Gadget.curHp\""},
  };
  for (const Case& c : cases) {
    std::string error;
    // The expected error text is compared only for refused rows; each row starts with an empty
    // error string of its own.
    EXPECT_EQ(types.SetStaticFromText(c.name, c.text, error), c.ok) << c.name << "=" << c.text;
    if (!c.ok) {
      EXPECT_EQ(error, c.error) << c.name << "=" << c.text;
    }
  }
  // Later rows overwrite earlier ones. For example, name takes Bob, then 100, and ends as the JSON
  // string whose quotes are stripped.
  EXPECT_EQ(GadgetState::curHP, 100.0f);
  EXPECT_EQ(GadgetState::kills, -3);  // refused values leave the field as it was
  EXPECT_EQ(GadgetState::name, "quoted");
  EXPECT_EQ(GadgetState::home, Vector2(1.5f, -2.0f));
  EXPECT_EQ(GadgetState::passCards, (std::vector<std::string>{"Blue", "Red"}));
  EXPECT_EQ(GadgetState::difficulty, Difficulty::Hard);

  std::string error;
  // The dump must print 0.1 just as it was given; a float widened to double would print as
  // 0.10000000149011612.
  EXPECT_TRUE(types.SetStatic("Gadget.curHP", nlohmann::json(0.1), error));
  const std::string dumped = types.DumpStatics().dump();
  EXPECT_EQ(dumped,
            R"({"Gadget.curHP":0.1,"Gadget.difficulty":"Hard","Gadget.home":[1.5,-2.0],"Gadget.kills":-3,)"
            R"("Gadget.name":"quoted","Gadget.passCards":["Blue","Red"]})");
}

TEST_F(DataTest, DeclaredFieldsAreWrittenBackInDeclarationOrder) {
  Write("templates/bullet_1.json", R"({"version": 1})");
  WriteScene("Level", R"([
    {"name": "Box", "components": [{"type": "Marker"}]},
    {"name": "Machine", "components": [{"type": "Gadget",
       "count": 4, "speed": 0.1, "tint": "#FF0000", "mode": "Easy", "modes": ["Hard"], "path": [[1, 2]],
       "door": "@Box", "marker": "@Box", "targets": ["@Box", null], "spawn": "template:bullet_1",
       "sprite": "sprite:zombie", "text": "string:UI/easy"}]}
  ])");
  ASSERT_TRUE(LoadScene("Level"));
  const Gadget* g = ComponentOf<Gadget>("Machine");
  EXPECT_STREQ(types.TypeName(*g), "Gadget");
  // Fields the scene leaves out appear with their defaults, and given values come back in one
  // normal form: "#FF0000" becomes [1,0,0,1] with full alpha, and "@Box" loses its sign.
  EXPECT_EQ(types.DumpFields(*g).dump(),
            R"({"basePower":0.0,"count":4,"speed":0.1,"armed":false,"label":"","aim":[0.0,0.0],)"
            R"("offset":[0.0,0.0,0.0],"tint":[1.0,0.0,0.0,1.0],"mode":"Easy","counts":[],"names":[],)"
            R"("modes":["Hard"],"path":[[1.0,2.0]],"door":"Box","marker":"Box","targets":["Box",null],)"
            R"("spawn":"template:bullet_1","sprite":"sprite:zombie","sound":null,"font":null,"style":null,)"
            R"("text":"string:UI/easy"})");

  // A handle whose object is gone writes null; an unregistered class has no name and no fields.
  world.Destroy(world.Find("Box"));
  // The frame is ended before the references are read again. The pointer g stays usable because
  // its component sits on Machine, not on the destroyed Box.
  world.EndFrame(0.0);
  const OrderedJson after = types.DumpFields(*g);
  EXPECT_TRUE(after["door"].is_null());
  EXPECT_TRUE(after["marker"].is_null());
  class Unlisted : public Component {};
  Unlisted& unlisted = world.CreateObject("U").Add<Unlisted>();
  EXPECT_EQ(types.TypeName(unlisted), nullptr);
  EXPECT_EQ(types.DumpFields(unlisted), OrderedJson::object());
}

}  // namespace shamble::test
