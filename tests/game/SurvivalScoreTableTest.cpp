/*
 * Exercises the score tables from a single insert up to the file on disk. Runs enter a ScoreTable,
 * a ScoreBook holds one table per arena and one for the daily run, EncodeScoreBook and
 * DecodeScoreBook turn a book into JSON and back, and ScoreStore ties a book to a path and writes
 * it on Save. Seeds serve as names for runs, so a table's order can be checked as a list of seeds.
 * The log is shared between tests, so they clear it before counting errors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/Files.h"
#include "platform/store/Paths.h"
#include "support/TempFolder.h"
#include "survival/ScoreTable.h"

namespace shamble::survival {
namespace {

// The valid date matters, as a table refuses a run whose date does not exist. 612.25 is exact in
// binary, so it cannot blur an equality check.
RunRecord Played(std::int64_t score, std::uint64_t seed = 0) {
  RunRecord run;
  run.wave = 12;
  run.kills = 150;
  run.seconds = 612.25;
  run.score = score;
  run.gun = "AK47";
  run.difficulty = RunDifficulty::Hard;
  run.controls = RunControls::Touch;
  run.date = "2027-01-03";
  run.seed = seed;
  return run;
}

std::vector<std::uint64_t> Seeds(const ScoreTable& table) {
  std::vector<std::uint64_t> seeds;
  for (const RunRecord& run : table.Runs()) seeds.push_back(run.seed);
  return seeds;
}

// Counts what was logged since the last Log::Clear, adding each comparison's bool as 1 or 0.
// Without a clear first, errors from earlier steps would be counted too.
int ErrorLines() {
  int count = 0;
  for (const LogEntry& entry : Log::Entries()) count += entry.level == LogLevel::Error;
  return count;
}

// Each case fills a table with runs of the given scores (their seeds 1, 2, ... name them), then
// inserts one more: where it lands, whether it is a new best, and the table afterwards.
TEST(SurvivalScoreTableTest, RunsAreOrderedByScoreAndTheEarlierOfEqualRunsFirst) {
  struct Case {
    const char* what;
    std::vector<std::int64_t> before;
    std::int64_t score;
    // 1 is the top; 0 means the run did not get into the table.
    int place;
    // Needs a score strictly above the best so far, or an empty table.
    bool newBest;
    std::vector<std::uint64_t> after;  // seeds, the new run's is 99
  };
  // In the eleventh-run case 55 lands at place 6, behind 60 (seed 5), and pushes 10 (seed 10) out.
  // On a full table a score equal to the tenth would belong behind it, at place 11, so it is
  // turned away.
  const Case cases[] = {
      {"the first run", {}, 500, 1, true, {99}},
      {"a better run", {500}, 600, 1, true, {99, 1}},
      {"a tie with the best is not a new best", {500}, 500, 2, false, {1, 99}},
      {"a zero score still places", {500}, 0, 2, false, {1, 99}},
      {"between two", {900, 500}, 700, 2, false, {1, 99, 2}},
      {"ties go after every equal run", {700, 700, 700, 100}, 700, 4, false, {1, 2, 3, 99, 4}},
      {"the eleventh run drops the lowest",
       {100, 90, 80, 70, 60, 50, 40, 30, 20, 10},
       55,
       6,
       false,
       {1, 2, 3, 4, 5, 99, 6, 7, 8, 9}},
      {"below a full table places nowhere",
       {100, 90, 80, 70, 60, 50, 40, 30, 20, 10},
       5,
       0,
       false,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"equal to the tenth of a full table places nowhere",
       {100, 90, 80, 70, 60, 50, 40, 30, 20, 10},
       10,
       0,
       false,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"equal everything: ten equal runs keep theirs",
       {7, 7, 7, 7, 7, 7, 7, 7, 7, 7},
       7,
       0,
       false,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"a new best on a full table drops the tenth",
       {100, 90, 80, 70, 60, 50, 40, 30, 20, 10},
       101,
       1,
       true,
       {99, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  for (const Case& c : cases) {
    ScoreTable table;
    std::uint64_t seed = 0;
    // The lists are already in falling order and none is longer than ten, so seed n starts at
    // place n and each of these inserts must find a place.
    for (std::int64_t score : c.before) ASSERT_GT(table.Insert(Played(score, ++seed)).place, 0) << c.what;
    const Placement placed = table.Insert(Played(c.score, 99));
    EXPECT_EQ(placed.place, c.place) << c.what;
    EXPECT_EQ(placed.newBest, c.newBest) << c.what;
    EXPECT_EQ(Seeds(table), c.after) << c.what;
    EXPECT_LE(table.Runs().size(), ScoreTable::kPlaces);
  }
}

// Whatever the game hands the table, the file it writes reads back: one bad run must not make
// the next start throw every table away.
TEST(SurvivalScoreTableTest, ARunTheFileCouldNotHoldIsMendedOrRefused) {
  // A negative score, wave, kill count or time becomes 0, as does a NaN time, and the run is still
  // placed. The second run ties with the first at a mended score of 0, hence its place 2.
  ScoreBook book;
  RunRecord odd = Played(-40, 1);
  odd.wave = -1;
  odd.kills = -2;
  // JSON has no number for NaN, and NaN is unequal to itself, so keeping it would make the
  // comparison of the two books at the end fail.
  odd.seconds = std::nan("");
  EXPECT_EQ(book.daily.Insert(odd).place, 1);
  odd.seconds = -3.0;
  EXPECT_EQ(book.daily.Insert(odd).place, 2);
  for (const RunRecord& run : book.daily.Runs()) {
    EXPECT_EQ(run.score, 0);
    EXPECT_EQ(run.wave, 0);
    EXPECT_EQ(run.kills, 0);
    EXPECT_EQ(run.seconds, 0.0);
  }
  // Cleared here so that the count below covers the refused run alone.
  Log::Clear();
  RunRecord undated = Played(500, 2);
  // Month 13 is not mended to some other date. The whole run is refused instead, with place 0, one
  // error line and the table still at two runs.
  undated.date = "2027-13-01";
  EXPECT_EQ(book.daily.Insert(undated).place, 0);
  EXPECT_EQ(ErrorLines(), 1);
  EXPECT_EQ(book.daily.Runs().size(), 2u);
  std::string error;
  const std::optional<ScoreBook> read = DecodeScoreBook(EncodeScoreBook(book), error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(*read, book);
}

// Holds values that a careless writer or reader would bend: the largest unsigned 64-bit seed,
// which neither a signed 64-bit integer nor a double can hold; 0.1, which has no exact binary
// form; a leap day; and an arena name with quotes, blanks and a letter outside ASCII.
ScoreBook SampleBook() {
  ScoreBook book;
  book.arenas["Yard"].Insert(Played(3300, 1));
  RunRecord other = Played(1200, 0xFFFFFFFFFFFFFFFFull);
  other.gun = "Sawed-off";
  other.difficulty = RunDifficulty::Easy;
  other.controls = RunControls::Mouse;
  other.seconds = 0.1;
  other.date = "2028-02-29";
  book.arenas["Yard"].Insert(other);
  book.arenas["Die Höfe \"Nord\""].Insert(Played(10, 3));
  book.daily.Insert(Played(2500, 77));
  book.dailyAttemptDate = "2027-01-03";
  return book;
}

TEST(SurvivalScoreTableTest, TheBookReadsBackAsItWasWritten) {
  const ScoreBook book = SampleBook();
  const std::string text = EncodeScoreBook(book);
  std::string error;
  const std::optional<ScoreBook> read = DecodeScoreBook(text, error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(*read, book);
  // Encoding the book that was read must give the same text, so loading and saving without a
  // change does not alter the file.
  EXPECT_EQ(EncodeScoreBook(*read), text);

  TempFolder dir;
  const std::string path = dir / "scores.json";
  {
    // The inner scope ends this store before another one opens the path, so the book compared
    // afterwards has to come from the disk.
    ScoreStore store(path);
    EXPECT_TRUE(store.Book() == ScoreBook{}) << "no file is an empty book";
    store.Book() = book;
    ASSERT_TRUE(store.Save());
  }
  Log::Clear();
  EXPECT_EQ(ScoreStore(path).Book(), book);
  EXPECT_EQ(ErrorLines(), 0);
  // Nothing but the file itself may remain, such as a temporary file from the write.
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"scores.json"});
}

TEST(SurvivalScoreTableTest, ABadFileIsReportedInOneLineWithItsPlace) {
  struct Case {
    const char* text;
    const char* place;
  };
  // 4294967296 is 2^32, which would become wave 0 if it were cut to 32 bits instead of refused.
  // The runs that have just a wave lack all their other keys, yet the wave is what gets reported.
  // A repeated key is an error as well, since keeping either value would silently lose the other.
  const Case cases[] = {
      {"{\"version\": 1,\n \"arenas\": {,}", "line 2, column 13"},
      {"", "line 1, column 1"},
      {"[]", "expected an object, found []"},
      {R"({"version": 2, "arenas": {}, "daily": [], "dailyAttempt": ""})",
       "version: 2, where this game reads 1"},
      {R"({"version": 1, "daily": [], "dailyAttempt": ""})", "missing \"arenas\""},
      {R"({"version": 1, "arenas": {}, "daily": [], "dailyAttempt": "", "extra": 1})",
       "unknown key \"extra\""},
      {R"({"version": 1, "arenas": {"Yard": [{"wave": -1}]}, "daily": [], "dailyAttempt": ""})",
       "arenas.\"Yard\"[0].wave: negative"},
      {R"({"version": 1, "arenas": {}, "daily": [{"wave": 1, "kills": 2, "score": 3, "seed": 4, "seconds": 5,
          "gun": "USP", "difficulty": "Normal", "controls": "Gamepad", "date": "2027-01-01"}], "dailyAttempt": ""})",
       "daily[0].controls: expected \"Touch\" or \"Mouse\""},
      {R"({"version": 1, "arenas": {}, "daily": [{"wave": 1, "kills": 2, "score": 3, "seed": 4, "seconds": 5,
          "gun": "USP", "difficulty": "Normal", "controls": "Mouse", "date": "2027-02-29"}], "dailyAttempt": ""})",
       "daily[0].date: expected a date"},
      {R"({"version": 1, "arenas": {}, "daily": [], "dailyAttempt": "yesterday"})",
       "dailyAttempt: expected a date"},
      {R"({"version": 1, "arenas": {"Yard": [{"wave": 4294967296}]}, "daily": [], "dailyAttempt": ""})",
       "arenas.\"Yard\"[0].wave: out of range"},
      {R"({"version": 1, "arenas": {}, "daily": [], "daily": [], "dailyAttempt": ""})",
       "duplicate key \"daily\""},
      {"{\"version\": 1, \"arenas\": {\"\xff\": []}, \"daily\": [], \"dailyAttempt\": \"\"}",
       "line 1, column"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(DecodeScoreBook(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.place), std::string::npos) << error;
    // The first input contains a line break itself; quoting it raw in the message would fail here.
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
  // Eleven runs in a table is not a file the game wrote.
  std::string eleven = R"({"version": 1, "arenas": {}, "dailyAttempt": "", "daily": [)";
  // A comma goes before each run but the first. Ten runs would be a full table; with eleven the
  // decoder refuses the whole file and does not cut the list to size.
  for (int i = 0; i < 11; ++i) {
    eleven += std::string(i ? "," : "") +
              R"({"wave": 1, "kills": 2, "score": 3, "seed": 4, "seconds": 5, "gun": "USP",
                  "difficulty": "Normal", "controls": "Mouse", "date": "2027-01-01"})";
  }
  std::string error;
  EXPECT_FALSE(DecodeScoreBook(eleven + "]}", error));
  EXPECT_NE(error.find("daily: holds 11 runs, more than the 10"), std::string::npos) << error;
}

TEST(SurvivalScoreTableTest, AHandEditedOrderIsMendedAndEqualScoresKeepTheirs) {
  ScoreBook book;
  book.daily.Insert(Played(10, 1));
  // A real encoding of one run serves as the pattern, so the cuts below rely on its spelling: one
  // blank after a colon and no closing brace inside the run. The closing quote in "daily" keeps
  // the search off "dailyAttempt".
  std::string text = EncodeScoreBook(book);
  // Three runs written worst first: 10 (seed 1), 30 (seed 2), 10 (seed 3).
  const std::string first = text.substr(text.find("\"daily\": [") + 10);
  const std::string run = first.substr(0, first.find('}') + 1);
  // 11 and 9 are the lengths of the two texts being replaced and must change along with them.
  auto with = [&](int score, int seed) {
    std::string copy = run;
    copy.replace(copy.find("\"score\": 10"), 11, "\"score\": " + std::to_string(score));
    copy.replace(copy.find("\"seed\": 1"), 9, "\"seed\": " + std::to_string(seed));
    return copy;
  };
  text.replace(text.find(run), run.size(), with(10, 1) + "," + with(30, 2) + "," + with(10, 3));
  std::string error;
  const std::optional<ScoreBook> read = DecodeScoreBook(text, error);
  ASSERT_TRUE(read) << error << "\n" << text;
  // 30 moves to the top, while the two tens keep their order in the file, seed 1 before seed 3, as
  // a stable sort would leave them.
  EXPECT_EQ(Seeds(read->daily), (std::vector<std::uint64_t>{2, 1, 3}));
}

TEST(SurvivalScoreTableTest, TheFileSitsBesideThePreferences) {
  TempFolder dir;
  // The home is shared static state, so it is set before the paths are asked for and changed again
  // at the end, to keep later tests from getting paths in this test's folder.
  StoragePaths::SetHome(dir.path);
  EXPECT_EQ(DefaultScoresPath(), dir / "scores.json");
  EXPECT_EQ(ParentFolder(DefaultScoresPath()), ParentFolder(StoragePaths::PreferencesFile()));
  StoragePaths::SetHome("");
}

TEST(SurvivalScoreTableTest, ADamagedFileIsKeptAsideAndTheTablesStartEmpty) {
  TempFolder dir;
  const std::string path = dir / "scores.json";
  // The cut falls inside the JSON, so the parser meets the end of the text too early.
  const std::string damaged = EncodeScoreBook(SampleBook()).substr(0, 200);
  ASSERT_TRUE(WriteFileAtomic(path, damaged));
  Log::Clear();
  // The damaged file is moved, not copied: afterwards the folder holds the renamed file alone. A
  // single log line carries both the place of the error and the new name.
  ScoreStore store(path);
  EXPECT_EQ(store.Book(), ScoreBook{});
  ASSERT_EQ(ErrorLines(), 1);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Scores: " + path + ": line "));
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "kept it as " + path + ".unreadable-1"));
  EXPECT_EQ(TextOf(path + ".unreadable-1"), damaged);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"scores.json.unreadable-1"});

  // The next run is written beside what was kept, never over it.
  store.Book().daily.Insert(Played(5));
  // The move has left the path free, so Save creates a new file there.
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(TextOf(path + ".unreadable-1"), damaged);
  EXPECT_EQ(ScoreStore(path).Book(), store.Book());

  // A second damaged file takes the next free name.
  ASSERT_TRUE(WriteFileAtomic(path, "{"));
  // The lone brace has replaced the good file saved above. Since .unreadable-1 is taken, the
  // number goes up to 2 and the first kept file stays.
  EXPECT_EQ(ScoreStore(path).Book(), ScoreBook{});
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"scores.json.unreadable-1", "scores.json.unreadable-2"}));
}

// Saves once, makes the next write fail and compares the file's text before and after. An
// implementation that wrote straight into the existing file would leave it cut short here.
TEST(SurvivalScoreTableTest, AFailedWriteLeavesTheOldFileAsItWas) {
  TempFolder dir;
  const std::string path = dir / "scores.json";
  ScoreStore store(path);
  store.Book() = SampleBook();
  ASSERT_TRUE(store.Save());
  const std::string before = TextOf(path);

  store.Book().daily.Insert(Played(9999, 5));
  Log::Clear();
  // The interruption hits one write only, which is why the Save at the end succeeds without a
  // reset.
  InterruptNextWriteForTesting(20, [] {});  // the disk fills half-way
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(ErrorLines(), 1);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Scores: could not write " + path));
  EXPECT_EQ(TextOf(path), before);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"scores.json"});
  // 9999 beats the 2500 already in the daily table, so the run with seed 5 must be in front.
  EXPECT_EQ(store.Book().daily.Runs().front().seed, 5u) << "the run stays in memory";
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(ScoreStore(path).Book(), store.Book());
}

// When the old content can be neither read nor moved, the store still offers an empty book to play
// with but refuses to save it, since writing would cost whatever is at the path.
TEST(SurvivalScoreTableTest, WhatCannotBeReadNorKeptAsideIsNeverWrittenOver) {
  TempFolder dir;
  const std::string path = dir / "scores.json";
  // A folder in the file's place: it cannot be read, and a folder cannot move onto the
  // file name claimed for keeping it aside.
  ASSERT_TRUE(CreateFolders(path + "/inside"));
  Log::Clear();
  ScoreStore store(path);
  EXPECT_EQ(store.Book(), ScoreBook{});
  EXPECT_EQ(ErrorLines(), 1);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "could not keep it aside"));
  // The book now differs from an empty one, so the refusal below cannot be for lack of anything to
  // save.
  store.Book().daily.Insert(Played(5));
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(KindOfPath(path + "/inside"), PathKind::Folder);
  // The name claimed for keeping the file has to be given up when the move fails, or an
  // .unreadable-1 would show up here.
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"scores.json"});
}

}  // namespace
}  // namespace shamble::survival
