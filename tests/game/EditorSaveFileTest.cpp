/*
 * Checks how a level is saved to and loaded from a JSON file: the exact text written, what a load
 * restores, skips or refuses, and what happens when the file system gets in the way. A typical
 * test builds a level, places items, saves or loads through the bracket keys or the state object,
 * then compares the file, the world and the log. Loads add to the world instead of replacing it,
 * so expected counts build up from step to step. The log also accumulates, which is why tests
 * clear it before checking the lines of a single step.
 */
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "game/EditorFixture.h"
#include "platform/core/Log.h"
#include "platform/store/Files.h"

namespace shamble::test {
namespace {

using Data = GameStateManager::SaveData;

// Adds shorthand for placing items and counting results. With the default templates an item made
// by Put already carries the marker, so it counts in Markers() and is picked up by a save.
class EditorSaveTest : public EditorTest {
 protected:
  // The kind is an index into items and is not range checked, so a test must pass at least kind +
  // 1 stocks to Build first.
  GameObject& Put(int kind, Vector3 at, Quaternion rotation = Quaternion::Identity()) {
    GameObject* made = world().Spawn(*items[static_cast<size_t>(kind)], at, rotation);
    return *made;
  }
  // Counts error entries since the log was last cleared; the comparison adds 0 or 1 per entry.
  // Warnings and info lines do not count.
  int Errors() const {
    int n = 0;
    for (const LogEntry& e : Log::Entries()) n += e.level == LogLevel::Error;
    return n;
  }
  size_t Markers() { return world().FindAll<LevelEditorObject>().size(); }
};

// Compares representation instead of value: 0.0f == -0.0f is true, but their sign bits differ, and
// a lost sign must fail the round trip.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The whole text is compared, so member order, spacing and number format are all fixed. Kind 1 is
// placed before kind 0 and is expected first, so entries follow the order of placing, not the id.
// Floats use the fewest digits that read back: 0.1f is 0.1 and not 0.100000001, -3.0f is -3, and
// 1e-7f is 1e-07.
TEST_F(EditorSaveTest, WritesCompactJsonInMemberOrderWithShortestFloats) {
  Build({1, 1}, {"Zombie", "Rifleman"});
  player->transform().SetPosition({1.5f, -2.25f, 0.0f});
  player->transform().SetRotation({0.0f, 0.0f, 0.6f, 0.8f});
  Put(1, {0.1f, 0.2f, 0.0f});
  Put(0, {-3.0f, 1e-7f, 0.0f}, {0.0f, 0.0f, -1.0f, 0.0f});
  Keys({Key::LeftBracket});
  EXPECT_EQ(TextOf(SaveFile()),
            "{\"playerPosition\":{\"x\":1.5,\"y\":-2.25,\"z\":0},"
            "\"playerRotation\":{\"x\":0,\"y\":0,\"z\":0.6,\"w\":0.8},"
            "\"placedItems\":[{\"prefabID\":1,\"position\":{\"x\":0.1,\"y\":0.2,\"z\":0},"
            "\"rotation\":{\"x\":0,\"y\":0,\"z\":0,\"w\":1}},"
            "{\"prefabID\":0,\"position\":{\"x\":-3,\"y\":1e-07,\"z\":0},"
            "\"rotation\":{\"x\":0,\"y\":0,\"z\":-1,\"w\":0}}]}");
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Game saved to: " + SaveFile()));
  EXPECT_EQ(state->GetSaveFilePath(), SaveFile());
}

// An empty level must still write the placedItems member, because a file without it is rejected on
// load. The untouched player gives position zero and the identity rotation, w = 1.
TEST_F(EditorSaveTest, NoItemsIsAnEmptyArray) {
  Build({1});
  state->SaveGame();
  EXPECT_EQ(
      TextOf(SaveFile()),
      "{\"playerPosition\":{\"x\":0,\"y\":0,\"z\":0},\"playerRotation\":{\"x\":0,\"y\":0,\"z\":0,\"w\":1},"
      "\"placedItems\":[]}");
}

// The values sit at the edges of the format: negative zero, the smallest normal float, the
// smallest subnormal, the largest finite float and 2^24, where whole numbers stop being exact.
// Halving them for z gives further cases, such as a subnormal from 1.17549435e-38f.
TEST_F(EditorSaveTest, EveryFloatReadsBackToTheSameBits) {
  const float values[] = {0.1f,           -0.0f,       1e-7f,      1.17549435e-38f, 1e-45f,
                          3.40282347e38f, 16777216.0f, 0.3333333f, -123.456f};
  Data data;
  for (float v : values) {
    GameStateManager::ItemData item;
    item.prefabID = 0;
    item.position = GameStateManager::SerializableVector3(Vector3{v, -v, v * 0.5f});
    item.rotation = GameStateManager::SerializableQuaternion(Quaternion{v, v, -v, v});
    data.placedItems.push_back(item);
  }
  std::string error;
  // ToJson and FromJson are called directly, without a world or a file, so the bounds and item
  // limits that apply to a level play no part here.
  const std::optional<std::string> text = GameStateManager::ToJson(data, error);
  ASSERT_TRUE(text) << error;
  const std::optional<Data> back = GameStateManager::FromJson(*text, "t.json", error);
  ASSERT_TRUE(back) << error;
  ASSERT_EQ(back->placedItems.size(), data.placedItems.size());
  for (size_t i = 0; i < data.placedItems.size(); ++i) {
    const auto& a = data.placedItems[i];
    const auto& b = back->placedItems[i];
    EXPECT_TRUE(SameBits(a.position.x, b.position.x) && SameBits(a.position.y, b.position.y) &&
                SameBits(a.position.z, b.position.z) && SameBits(a.rotation.x, b.rotation.x) &&
                SameBits(a.rotation.y, b.rotation.y) && SameBits(a.rotation.z, b.rotation.z) &&
                SameBits(a.rotation.w, b.rotation.w))
        << "value " << values[i];
  }
  // JSON has no way to write infinity, so the conversion must fail instead of producing text that
  // could not be loaded. This comes last because it spoils data, which the loop above compares
  // against.
  data.playerPosition.x = std::numeric_limits<float>::infinity();
  EXPECT_FALSE(GameStateManager::ToJson(data, error));
}

class MarkerLoadTest : public EditorSaveTest, public ::testing::WithParamInterface<bool> {};

// Runs once with templates that bring their own marker and once with templates that lack it. In
// the second case the load has to add the marker; in the first it must not add another. Either way
// the expected count is exactly one per item.
TEST_P(MarkerLoadTest, ALoadRestoresThePoseAndAddsTheItemsWithOneMarkerEach) {
  const bool templatesCarryMarker = GetParam();
  {
    Build({1, 1}, {}, templatesCarryMarker);
    GameObject* a = world().Spawn(*items[0], Vector3{1.25f, 2.5f, 0}, Quaternion::Identity());
    GameObject* b = world().Spawn(*items[1], Vector3{-4, 0.7f, 0}, Quaternion{0, 0, 0.6f, 0.8f});
    for (GameObject* item : {a, b})
      if (!templatesCarryMarker) item->Add<LevelEditorObject>();
    player->transform().SetPosition({3, 4, 0});
    Keys({Key::LeftBracket});
    const std::string first = TextOf(SaveFile());

    // Moves the player off the saved spot, so that finding it at (3, 4) afterwards can only come
    // from the load.
    player->transform().SetPosition({-9, -9, 0});
    player->transform().SetRotation(Quaternion::Identity());
    Keys({Key::RightBracket});
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "Game loaded from: " + SaveFile()));
    EXPECT_EQ(player->transform().position(), (Vector3{3, 4, 0}));
    ASSERT_EQ(Placed(0).size(), 2u);  // loading adds to what is there
    ASSERT_EQ(Placed(1).size(), 2u);
    // Index 0 is the item spawned above and index 1 the copy made by the load. Exact comparison of
    // 0.7f and 0.6f is sound because floats survive the file bit for bit.
    const GameObject& loaded = *Placed(1)[1];
    EXPECT_EQ(loaded.transform().position(), (Vector3{-4, 0.7f, 0}));
    EXPECT_EQ(loaded.transform().rotation().z, 0.6f);
    for (int kind : {0, 1})
      for (GameObject* item : Placed(kind)) EXPECT_EQ(item->GetAll<LevelEditorObject>().size(), 1u);

    // The restored items are written by the next save: four entries, not eight.
    Keys({Key::LeftBracket});
    std::string error;
    const std::optional<Data> again = GameStateManager::FromJson(TextOf(SaveFile()), "s", error);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->placedItems.size(), 4u);
    // The first save held two entries and this one holds four, so equal text would mean the
    // restored items were left out.
    EXPECT_NE(TextOf(SaveFile()), first);
  }
}

// Bool() supplies false and true; the function turns each into a readable suffix, which GoogleTest
// requires to be made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Editor, MarkerLoadTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                           return param.param ? "TemplatesCarryTheMarker" : "TemplatesWithoutIt";
                         });

// The file holds one item, so two loads give 1 + 1 + 1 = 3. Pressing both keys in the same step
// then shows the order: saving first writes 3 and the load makes 6, while loading first would have
// given 4 in the world and 4 in the file.
TEST_F(EditorSaveTest, LoadingTwiceMakesEverythingTwiceAndBothKeysSaveThenLoad) {
  Build({1});
  Put(0, {1, 1, 0});
  Keys({Key::LeftBracket});
  Keys({Key::RightBracket});
  Keys({Key::RightBracket});
  EXPECT_EQ(Placed(0).size(), 3u);

  Keys({Key::LeftBracket, Key::RightBracket});  // writes the three, then adds them back
  EXPECT_EQ(Placed(0).size(), 6u);
  std::string error;
  EXPECT_EQ(GameStateManager::FromJson(TextOf(SaveFile()), "s", error)->placedItems.size(), 3u);
  EXPECT_EQ(buttons[0]->quantity, 1) << "a load leaves the stocks alone";
}

TEST_F(EditorSaveTest, UnmatchedNamesAreMinusOneAndTheFirstSubstringMatchWins) {
  // Box is listed before BoxLarge and "BoxLarge" contains "Box": a BoxLarge saves as a
  // Box and comes back as one. Stored files rely on this order.
  Build({1, 1}, {"Box", "BoxLarge"});
  Put(1, {2, 0, 0});
  // This object comes from no template and is known to the save only by its marker. It is
  // therefore written like the rest, but with id -1 because no item name matches.
  GameObject& odd = world().CreateObject("Crate");
  odd.Add<LevelEditorObject>();
  odd.transform().SetPosition({5, 5, 0});
  EXPECT_EQ(state->GetPrefabID(*Placed(1)[0]), 0);
  EXPECT_EQ(state->GetPrefabID(odd), -1);
  state->SaveGame();
  const std::string text = TextOf(SaveFile());
  EXPECT_NE(text.find("{\"prefabID\":0,\"position\":{\"x\":2,"), std::string::npos) << text;
  EXPECT_NE(text.find("{\"prefabID\":-1,\"position\":{\"x\":5,"), std::string::npos) << text;

  state->LoadGame();
  EXPECT_EQ(Placed(0).size(), 1u);  // the BoxLarge came back as a Box
  EXPECT_EQ(Placed(1).size(), 1u);  // only the one that was there
  EXPECT_EQ(Markers(), 3u);         // the -1 entry was skipped without a word
  EXPECT_EQ(Errors(), 0);
}

// Two items make 0 and 1 the valid ids, so 2 is just past the end and -7 is below the start. Both
// are dropped without an error, and the unknown member "extra" is ignored too.
TEST_F(EditorSaveTest, OutOfRangeIdsAreSkippedAndTheRestLoads) {
  Build({1, 1});
  ASSERT_TRUE(WriteFileAtomic(
      SaveFile(),
      "{\"playerPosition\":{\"x\":1,\"y\":2,\"z\":0},\"playerRotation\":{\"x\":0,\"y\":0,\"z\":0,"
      "\"w\":1},\"placedItems\":[{\"prefabID\":2,\"position\":{\"x\":0,\"y\":0,\"z\":0},"
      "\"rotation\":{\"x\":0,\"y\":0,\"z\":0,\"w\":1}},{\"prefabID\":1,\"position\":{\"x\":3,"
      "\"y\":0,\"z\":0},\"rotation\":{\"x\":0,\"y\":0,\"z\":0,\"w\":1}},{\"prefabID\":-7,"
      "\"position\":{\"x\":0,\"y\":0,\"z\":0},\"rotation\":{\"x\":0,\"y\":0,\"z\":0,\"w\":1}}],"
      "\"extra\":true}"));
  state->LoadGame();
  EXPECT_EQ(Placed(0).size(), 0u);
  ASSERT_EQ(Placed(1).size(), 1u);
  EXPECT_EQ(Placed(1)[0]->transform().position().x, 3.0f);
  EXPECT_EQ(Errors(), 0);
}

// Builds a complete, well-formed save with one entry per place, all with the same id and z fixed
// at 0. std::to_string prints six decimals, so 2.2f becomes 2.200000, but a value such as 1e-7f
// would turn into zero; tests of tiny values need another way to write them.
std::string SaveWith(const std::vector<Vector3>& places, int32_t id = 0) {
  std::string items;
  for (const Vector3& at : places) {
    items += std::string(items.empty() ? "" : ",") + "{\"prefabID\":" + std::to_string(id) +
             ",\"position\":{\"x\":" + std::to_string(at.x) + ",\"y\":" + std::to_string(at.y) +
             ",\"z\":0},\"rotation\":{\"x\":0,\"y\":0,\"z\":0,\"w\":1}}";
  }
  return "{\"playerPosition\":{\"x\":1,\"y\":2,\"z\":0},\"playerRotation\":{\"x\":0,\"y\":0,\"z\":0,"
         "\"w\":1},\"placedItems\":[" +
         items + "]}";
}

// A bad item position costs only that item, unlike a bad player position, which rejects the whole
// file. Entries 1 and 3 are out of bounds; the single line names the first of them and counts
// both. Entries 0 and 2 load, so the second placed item stands at x = 3.
TEST_F(EditorSaveTest, ItemsBeyondTheWorldAreSkippedWithOneLineAndTheRestLoads) {
  Build({1});
  ASSERT_TRUE(WriteFileAtomic(SaveFile(), SaveWith({{1, 1, 0}, {0, 2e8f, 0}, {3, 0, 0}, {-1e15f, 0, 0}})));
  Log::Clear();
  state->LoadGame();
  Frames(2);
  ASSERT_EQ(Placed(0).size(), 2u);
  EXPECT_EQ(Placed(0)[1]->transform().position().x, 3.0f);
  EXPECT_EQ(Errors(), 1);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, SaveFile() +
                                                 ": placedItems[1].position: out of the world's bounds; "
                                                 "every part must lie within 4096 of 0 (2 items skipped)"));
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Game loaded from: "));
}

// With a limit of L, the level holds 1, then 1 + L/2, and the second load would reach L + 1, one
// too many. By the third load there is no room, so all L/2 are refused. Places run in rows of 50,
// so item 120 would stand at (20, 2); this spreads them out and keeps the per-square limit from
// interfering.
TEST_F(EditorSaveTest, LoadsAddUpToTheLimitAndRefuseTheRestWithOneLine) {
  Build({1});
  const size_t limit = GameStateManager::kMaxPlacedItems;
  Put(0, {0, 0, 0});
  std::vector<Vector3> places;
  for (size_t i = 0; i < limit / 2; ++i)
    places.push_back({static_cast<float>(i % 50), static_cast<float>(i / 50), 0});
  ASSERT_TRUE(WriteFileAtomic(SaveFile(), SaveWith(places)));
  state->LoadGame();
  EXPECT_EQ(Markers(), limit / 2 + 1);
  EXPECT_EQ(Errors(), 0);
  state->LoadGame();  // one more than the limit: the last item stays out
  EXPECT_EQ(Markers(), limit);
  EXPECT_EQ(Errors(), 1);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, SaveFile() + ": 1 item not loaded: the level holds at most " +
                                                 std::to_string(limit) + " placed items"));
  Log::Clear();
  state->LoadGame();
  EXPECT_EQ(Markers(), limit);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, std::to_string(limit / 2) + " items not loaded"));
}

// Two thousand zombies heaped on one spot took seconds a frame and a gigabyte: each touches all.
TEST_F(EditorSaveTest, ASquareUnitHoldsAtMostSixteenItems) {
  Build({1});
  const size_t most = GameStateManager::kMaxItemsPerSquare;
  Put(0, {2.5f, 2.5f, 0});
  ASSERT_TRUE(WriteFileAtomic(SaveFile(), SaveWith(std::vector<Vector3>(40, Vector3{2.2f, 2.9f, 0}))));
  state->LoadGame();
  EXPECT_EQ(Markers(), most);
  EXPECT_EQ(Errors(), 1);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, SaveFile() + ": " + std::to_string(40 - (most - 1)) +
                                                 " items not loaded: at most 16 placed items stand on one "
                                                 "square unit of the level"));
  // The next square over is another square.
  ASSERT_TRUE(WriteFileAtomic(SaveFile(), SaveWith({{3.1f, 2.9f, 0}, {2.9f, 2.9f, 0}})));
  Log::Clear();
  state->LoadGame();
  // Only (3.1, 2.9) is added, as the first item of its own square; (2.9, 2.9) falls in the full
  // one and is the one refused.
  EXPECT_EQ(Markers(), most + 1);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, SaveFile() + ": 1 item not loaded: at most 16"));
}

// A file that must be refused as a whole. The text is the complete content of the file, whereas
// the entries of kRejectedItems hold just one placed item that the test wraps in a valid file.
struct Rejected {
  const char* name;
  const char* text;
  const char* line;  // after "Cannot load the game: <file>: "
};

// A valid entry put in front of each broken one. It would load on its own, so it shows whether
// anything is spawned before the whole file has been checked.
const char* const kItem =
    "{\"prefabID\":0,\"position\":{\"x\":1,\"y\":1,\"z\":0},\"rotation\":{\"x\":0,\"y\":0,\"z\":0,\"w\":1}}";

// Columns count from 1: the cut-off text has 24 characters, so its error is at column 25, just
// past the end. The two overflows fail at different stages. 1e39 fits a double, so it parses and
// is refused by the float check, which names the member; -1e999 does not fit a double, so it is
// refused while parsing, with the column where the number starts.
const Rejected kRejected[] = {
    {"not JSON", "{\"playerPosition\":{\"x\":1", "line 1, column 25: syntax error"},
    {"not an object", "[1,2]", "(root): expected an object, got an array"},
    {"missing rotation", "{\"playerPosition\":{\"x\":0,\"y\":0,\"z\":0},\"placedItems\":[]}",
     "playerRotation: missing"},
    {"missing items",
     "{\"playerPosition\":{\"x\":0,\"y\":0,\"z\":0},\"playerRotation\":{\"x\":0,\"y\":0,\"z\":0,\"w\":1}}",
     "placedItems: missing"},
    {"missing w",
     "{\"playerPosition\":{\"x\":0,\"y\":0,\"z\":0},\"playerRotation\":{\"x\":0,\"y\":0,\"z\":0},"
     "\"placedItems\":[]}",
     "playerRotation.w: missing"},
    {"position as an array", "{\"playerPosition\":[0,0,0],\"playerRotation\":{},\"placedItems\":[]}",
     "playerPosition: expected an object, got an array"},
    {"null coordinate",
     "{\"playerPosition\":{\"x\":null,\"y\":0,\"z\":0},\"playerRotation\":{\"x\":0,\"y\":0,\"z\":0,\"w\":1},"
     "\"placedItems\":[]}",
     "playerPosition.x: expected a number, got null"},
    {"items as an object",
     "{\"playerPosition\":{\"x\":0,\"y\":0,\"z\":0},\"playerRotation\":{\"x\":0,\"y\":0,\"z\":0,\"w\":1},"
     "\"placedItems\":{}}",
     "placedItems: expected an array, got an object"},
    {"float overflow",
     "{\"playerPosition\":{\"x\":1e39,\"y\":0,\"z\":0},\"playerRotation\":{\"x\":0,\"y\":0,\"z\":0,\"w\":1},"
     "\"placedItems\":[]}",
     "playerPosition.x: expected a finite number within a float's range"},
    {"double overflow",
     "{\"playerPosition\":{\"x\":0,\"y\":-1e999,\"z\":0},\"playerRotation\":{\"x\":0,\"y\":0,\"z\":0,\"w\":1}"
     ",\"placedItems\":[]}",
     "line 1, column 30: the number -1e999 is out of range"},
    // A float, but no place the world can carry: where a ray's end rounds back to its start.
    {"player beyond the world",
     "{\"playerPosition\":{\"x\":0,\"y\":2e8,\"z\":0},\"playerRotation\":{\"x\":0,\"y\":0,\"z\":0,\"w\":1},"
     "\"placedItems\":[]}",
     "playerPosition: out of the world's bounds; every part must lie within 4096 of 0"},
};

// Each item is placed second in the array, after kItem, hence the index 1 in the expected places.
// The id 2147483648 is 2^31, one more than the largest signed 32-bit value.
const struct {
  const char* name;
  const char* item;
  const char* line;
} kRejectedItems[] = {
    {"fractional id",
     "{\"prefabID\":1.5,\"position\":{\"x\":1,\"y\":1,\"z\":0},\"rotation\":{\"x\":0,\"y\":0,\"z\":0,\"w\":1}"
     "}",
     "placedItems[1].prefabID: expected a whole number (32 bits), got 1.5"},
    {"id as a string",
     "{\"prefabID\":\"0\",\"position\":{\"x\":1,\"y\":1,\"z\":0},\"rotation\":{\"x\":0,\"y\":0,\"z\":0,\"w\":"
     "1}}",
     "placedItems[1].prefabID: expected a whole number (32 bits), got a string"},
    {"id past 32 bits",
     "{\"prefabID\":2147483648,\"position\":{\"x\":1,\"y\":1,\"z\":0},\"rotation\":{\"x\":0,\"y\":0,\"z\":0,"
     "\"w\":1}}",
     "placedItems[1].prefabID: expected a whole number (32 bits), got 2147483648"},
    {"missing id", "{\"position\":{\"x\":1,\"y\":1,\"z\":0},\"rotation\":{\"x\":0,\"y\":0,\"z\":0,\"w\":1}}",
     "placedItems[1].prefabID: missing"},
    {"rotation coordinate as a string",
     "{\"prefabID\":0,\"position\":{\"x\":1,\"y\":1,\"z\":0},\"rotation\":{\"x\":0,\"y\":\"0\",\"z\":0,\"w\":"
     "1}}",
     "placedItems[1].rotation.y: expected a number, got a string"},
    {"item as a number", "7", "placedItems[1]: expected an object, got a number"},
};

// The level is built once and shared by all the cases, so the player at (7, 8) and the single item
// must survive each failed load. A change leaking from one case would also show up in those after
// it.
TEST_F(EditorSaveTest, ABrokenFileIsRejectedWholeWithOneLineNamingThePlace) {
  Build({1});
  Put(0, {1, 1, 0});
  player->transform().SetPosition({7, 8, 0});
  std::vector<std::pair<std::string, std::string>> files;
  for (const Rejected& r : kRejected) files.push_back({r.text, r.line});
  for (const auto& r : kRejectedItems) {
    // The first item is good: nothing of it may appear either.
    files.push_back(
        {std::string("{\"playerPosition\":{\"x\":0,\"y\":0,\"z\":0},\"playerRotation\":{\"x\":0,\"y\":0,"
                     "\"z\":0,\"w\":1},\"placedItems\":[") +
             kItem + "," + r.item + "]}",
         r.line});
  }
  for (const auto& [text, line] : files) {
    SCOPED_TRACE(line);
    ASSERT_TRUE(WriteFileAtomic(SaveFile(), text));
    Log::Clear();
    state->LoadGame();
    // Runs the world for a frame before checking, so that effects of the load that only show in
    // the next frame are caught as well.
    Frames(1);
    // Exactly one entry of any level is allowed, so a success message or a second complaint fails
    // the test too.
    ASSERT_EQ(Log::Entries().size(), 1u);
    EXPECT_EQ(Log::Entries()[0].level, LogLevel::Error);
    const std::string& said = Log::Entries()[0].text;
    // rfind with start position 0 can match only at the very beginning, which makes this a test
    // for the prefix.
    EXPECT_EQ(said.rfind("Cannot load the game: " + SaveFile() + ": ", 0), 0u) << said;
    EXPECT_NE(said.find(line), std::string::npos) << said;
    EXPECT_EQ(player->transform().position(), (Vector3{7, 8, 0}));
    EXPECT_EQ(Placed(0).size(), 1u);
    EXPECT_EQ(TextOf(SaveFile()), text) << "the file is left as it was";
  }
}

// A missing file is the normal state before the first save, so it is reported as a warning, and
// the player stays where it was.
TEST_F(EditorSaveTest, NoFileIsAWarningAndChangesNothing) {
  Build({1});
  player->transform().SetPosition({2, 2, 0});
  Keys({Key::RightBracket});
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "Save file not found at: " + SaveFile()));
  EXPECT_EQ(player->transform().position(), (Vector3{2, 2, 0}));
}

TEST_F(EditorSaveTest, AFailedWriteIsAnErrorLineAndTheOldFileStaysWhole) {
  Build({1});
  state->SaveGame();
  const std::string before = TextOf(SaveFile());
  Put(0, {1, 1, 0});
  // The first save logged its own success line, which would otherwise break the check below that
  // none was written.
  Log::Clear();
  InterruptNextWriteForTesting(10, [] {});  // the disk fills up ten bytes in
  state->SaveGame();
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Cannot save the game to " + SaveFile() + ": write of "));
  EXPECT_FALSE(Log::Contains(LogLevel::Info, "Game saved to"));
  EXPECT_EQ(TextOf(SaveFile()), before);
  // The folder must hold nothing but the save, so a partly written temporary file may not stay
  // behind after the failure.
  EXPECT_EQ(home.Names(), std::vector<std::string>{"savegame.json"});

  // A data folder that cannot be made: a plain file stands where it should be.
  ASSERT_TRUE(WriteFileAtomic(home / "blocked", "x"));
  StoragePaths::SetHome(home / "blocked");
  Log::Clear();
  state->SaveGame();
  EXPECT_TRUE(
      Log::Contains(LogLevel::Error, "Cannot save the game to " + (home / "blocked/savegame.json") + ": "));
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "cannot create folder " + (home / "blocked")))
      << Log::Entries().back().text;
}

// The first save, made while the reference is still set, puts a valid file in place. The load then
// has something to read and must stop because of the missing reference, not because of a missing
// file.
TEST_F(EditorSaveTest, AMissingReferenceIsAnErrorLineNotACrash) {
  Build({1});
  state->SaveGame();
  state->playerTransform = nullptr;
  Log::Clear();
  state->SaveGame();
  state->LoadGame();
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "playerTransform is not set; nothing saved"));
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "playerTransform is not set; nothing loaded"));
}

TEST_F(EditorSaveTest, ASaveBehindALinkIsWrittenThroughAndABrokenLinkIsKeptAside) {
  Build({1});
  Put(0, {1, 1, 0});
  ASSERT_TRUE(WriteFileAtomic(home / "cloud/savegame.json", "an older save"));
  // The link target is relative, so it is resolved from the folder that holds the link and not
  // from the working directory.
  ASSERT_EQ(::symlink("cloud/savegame.json", SaveFile().c_str()), 0);
  Keys({Key::LeftBracket});
  const std::string saved = TextOf(home / "cloud/savegame.json");
  EXPECT_NE(saved.find("\"placedItems\":[{"), std::string::npos) << saved;
  EXPECT_EQ(BrokenLinkAt(SaveFile()), std::nullopt) << "still the link";
  EXPECT_EQ(Errors(), 0);

  // The save moved away: loading says so instead of "not found", saving keeps the link.
  ASSERT_EQ(::rename((home / "cloud").c_str(), (home / "elsewhere").c_str()), 0);
  Log::Clear();
  Keys({Key::RightBracket});
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Cannot load the game: " + SaveFile() + " is a link to " +
                                                 (home / "cloud/savegame.json") + ", which does not exist"));
  // The failed load added nothing. The level is therefore unchanged, which is why the fresh save
  // below must equal the text saved earlier.
  EXPECT_EQ(Placed(0).size(), 1u);
  Keys({Key::LeftBracket});
  EXPECT_TRUE(
      Log::Contains(LogLevel::Error, "; kept the link as " + SaveFile() + ".link-1, writing a fresh save"));
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Game saved to: " + SaveFile()));
  EXPECT_EQ(TextOf(SaveFile()), saved);
  EXPECT_EQ(TextOf(home / "elsewhere/savegame.json"), saved) << "the old target is left alone";
}

#if GTEST_HAS_DEATH_TEST
using EditorSaveDeathTest = EditorSaveTest;

// EXPECT_EXIT runs its block in a child process, so the twenty extra items never exist in this
// one. They make the new file longer than the old, so the write surely reaches the halfway mark
// where the process is killed. Should the interruption not happen, the child exits normally and
// the expected signal is not seen.
TEST_F(EditorSaveDeathTest, ASaveKilledHalfWayLeavesTheOldFileWhole) {
  Build({1});
  Put(0, {1, 1, 0});
  state->SaveGame();
  const std::string before = TextOf(SaveFile());
  EXPECT_EXIT(
      {
        for (int i = 0; i < 20; ++i) Put(0, {static_cast<float>(i), 2, 0});
        InterruptNextWriteForTesting(before.size() / 2, [] { std::raise(SIGKILL); });
        state->SaveGame();
        std::exit(0);
      },
      testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(TextOf(SaveFile()), before);
  Log::Clear();
  state->LoadGame();
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "Game loaded from: "));
  // One item was placed here before the save and one came from the intact file. A file replaced by
  // the child would have brought back many more.
  EXPECT_EQ(Placed(0).size(), 2u);
}
#endif

}  // namespace
}  // namespace shamble::test
