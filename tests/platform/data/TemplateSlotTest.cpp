/*
 * Covers list slots that hold either a template or a scene object. A small component with such a
 * list is registered for the tests, filled from a scene file, and then asked for tags, names and
 * its dumped form, or expected to fail with an error for each bad slot.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DataFixture.h"

namespace shamble::test {

namespace {

class Sieve : public Component {
 public:
  std::vector<TemplateOrObject> slots;
};

class TemplateSlotTest : public DataTest {
 protected:
  // The type must be registered before a scene that uses "Sieve" is loaded.
  TemplateSlotTest() { types.Add<Sieve>("Sieve").Field("slots", &Sieve::slots); }
};

}  // namespace

TEST_F(TemplateSlotTest, ASlotHoldsATemplateOrAnObjectAndSaysItsTagAndName) {
  Write("templates/Zombie.json", R"({"version": 1, "tag": "Enemy"})");
  Write("templates/Plain.json", R"({"version": 1})");
  WriteScene("Level", R"([
    {"name": "Rifleman 1", "tag": "Enemy"},
    {"name": "Sieve", "components": [{"type": "Sieve",
      "slots": ["template:Zombie", null, "@Rifleman 1", "template:Plain"]}]}])");
  ASSERT_TRUE(LoadScene("Level")) << Log::Entries().back().text;
  const std::vector<TemplateOrObject>& slots = ComponentOf<Sieve>("Sieve")->slots;
  ASSERT_EQ(slots.size(), 4u);
  EXPECT_EQ(slots[0].tag(), "Enemy");
  EXPECT_EQ(slots[0].name(), "Zombie");
  // A null stays in the list as an empty slot, and asking it for a name is allowed.
  EXPECT_TRUE(slots[1].empty());
  EXPECT_EQ(slots[1].name(), "");
  EXPECT_EQ(slots[2].object.Get(), world.Find("Rifleman 1"));
  EXPECT_EQ(slots[2].tag(), "Enemy");
  EXPECT_EQ(slots[2].name(), "Rifleman 1");
  // The file gives no tag, so the default is reported.
  EXPECT_EQ(slots[3].tag(), "Untagged");
  // A template is dumped with its prefix, an object by its bare name without the "@".
  EXPECT_EQ(types.DumpFields(*ComponentOf<Sieve>("Sieve")).dump(),
            R"({"slots":["template:Zombie",null,"Rifleman 1","template:Plain"]})");
}

// One load reports all three bad slots, each with its own index, so the reader goes on after the
// first error. The log is joined because the messages may be spread over entries.
TEST_F(TemplateSlotTest, AnythingElseInASlotIsAnErrorAtItsPlace) {
  const std::string file = WriteScene("Level", R"([
    {"name": "Sieve", "components": [{"type": "Sieve", "slots": ["Zombie", 3, "@Nobody"]}]}])");
  EXPECT_FALSE(LoadScene("Level"));
  std::string all;
  for (const LogEntry& entry : Log::Entries()) all += entry.text + "\n";
  const std::string at = file + ": objects[0].components[0].slots";
  EXPECT_NE(all.find(at + "[0]: expected \"template:NAME\", \"@Path\" or null, got \"Zombie\""),
            std::string::npos)
      << all;
  EXPECT_NE(all.find(at + "[1]: expected \"template:NAME\", \"@Path\" or null, got 3"), std::string::npos)
      << all;
  EXPECT_NE(all.find(at + "[2]: no object \"Nobody\" in this file"), std::string::npos) << all;
}

}  // namespace shamble::test
