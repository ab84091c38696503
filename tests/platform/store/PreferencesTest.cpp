/*
 * Runs the preferences store against real files in a temporary folder. Typed values go in through
 * the static Preferences calls and stay in memory until a flush; they are read back after a
 * reopen, or through a separate PreferenceStore on the same path, which shows what the disk holds.
 * Damaged files are planted first, then the error line, the copy kept aside and the surviving
 * values are examined. Writes are cut short with InterruptNextWriteForTesting, by a plain failure
 * or by killing a child process. Preferences and Log are global, so the fixture clears the log
 * before a test and closes the store after it.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cfloat>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/Files.h"
#include "platform/store/Preferences.h"
#include "support/TempFolder.h"

namespace shamble {

namespace {

// Counts from the last Log::Clear(), so a test that wants the errors of one step must clear the
// log just before it. The comparison adds 0 or 1 per entry.
int ErrorCount() {
  int count = 0;
  for (const LogEntry& entry : Log::Entries()) count += entry.level == LogLevel::Error;
  return count;
}

// Compares bytes because == would fail a NaN that came back intact and would accept 0.0 for a
// stored -0.0.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

class PreferencesTest : public testing::Test {
 protected:
  void SetUp() override { Log::Clear(); }
  // TearDown runs before the members are destroyed, so a store with unsaved values is flushed
  // while its folder still exists.
  void TearDown() override { Preferences::Close(); }

  std::string File() const { return dir / "preferences.json"; }

  TempFolder dir;
};

TEST_F(PreferencesTest, ValuesSurviveAFlushAndAReopen) {
  // None of these values is 42, the default used when reading back, so a lost key cannot pass for
  // a stored one.
  const std::pair<const char*, std::int32_t> ints[] = {
      {"money", 5}, {"zero", 0}, {"minus", -1}, {"min", INT32_MIN}, {"max", INT32_MAX}};
  const std::pair<const char*, float> floats[] = {
      {"f0.1", 0.1f},
      {"f1e-7", 1e-7f},
      {"joystick", 0.3f},
      {"negZero", -0.0f},
      {"max", FLT_MAX},  // replaces the int "max": one typed value per key
      {"denormal", std::numeric_limits<float>::denorm_min()},
      {"justAboveOne", 1.00000012f},
      {"inf", std::numeric_limits<float>::infinity()},
      {"-inf", -std::numeric_limits<float>::infinity()},
      {"nan", std::numeric_limits<float>::quiet_NaN()}};
  const std::pair<const char*, const char*> strings[] = {
      {"empty", ""},
      {"quotes", "say \"hi\" \\ back\\slash\n\ttab"},
      {"unicode", "Zombie \xC3\xBC\xC3\xA9 \xE2\x9C\x93 \xF0\x9F\xA7\x9F"},
      {"a/b~c", "#FFEE0073"},  // a key that JSON pointers have to escape
      {"", "empty key"}};

  Preferences::Open(File());
  for (const auto& [key, value] : ints) Preferences::WriteInt(key, value);
  for (const auto& [key, value] : floats) Preferences::WriteFloat(key, value);
  for (const auto& [key, value] : strings) Preferences::WriteString(key, value);
  ASSERT_TRUE(Preferences::Flush());
  // Opening again drops the values held in memory; what the reads below return has been through
  // the file.
  Preferences::Open(File());

  EXPECT_EQ(ErrorCount(), 0);
  for (const auto& [key, value] : ints) {
    // "max" was written again as a float after the ints, so its int is gone by now; it is checked
    // on its own below.
    if (std::string(key) != "max") {
      EXPECT_EQ(Preferences::ReadInt(key, 42), value) << key;
    }
  }
  for (const auto& [key, value] : floats) {
    EXPECT_TRUE(SameBits(Preferences::ReadFloat(key, 42.0f), value))
        << key << ": " << Preferences::ReadFloat(key);
  }
  for (const auto& [key, value] : strings) EXPECT_EQ(Preferences::ReadString(key, "?"), value) << key;
  // The key exists but holds FLT_MAX as a float, so an int read falls back to 42.
  EXPECT_EQ(Preferences::ReadInt("max", 42), 42);

  // People read this file: a float is written with its shortest digits.
  const nlohmann::json file = nlohmann::json::parse(TextOf(File()), nullptr, false);
  ASSERT_TRUE(file.is_object());
  EXPECT_EQ(file["version"], 1);
  // Widening 0.3f to a double before printing would give 0.30000001192092896; the file must hold
  // 0.3, which still reads back to the same float bits.
  EXPECT_EQ(file["entries"]["joystick"]["float"].dump(), "0.3");
  EXPECT_EQ(file["entries"]["money"]["int"].dump(), "5");
}

TEST_F(PreferencesTest, SetValuesReachTheDiskOnlyWhenFlushed) {
  Preferences::Open(File());
  Preferences::WriteInt("money", 5);
  EXPECT_FALSE(FileExists(File()));
  EXPECT_TRUE(Preferences::Store().Dirty());

  ASSERT_TRUE(Preferences::FlushIfDirty());
  // A second store on the same path loads from disk, so it cannot see the value that Preferences
  // merely holds in memory.
  EXPECT_EQ(PreferenceStore(File()).ReadInt("money"), 5);
  Preferences::WriteInt("money", 5);
  EXPECT_FALSE(Preferences::Store().Dirty()) << "an unchanged value needs no write";

  Preferences::WriteInt("money", 6);
  // At this point memory holds 6 and the disk still 5; the Close below brings them together.
  EXPECT_EQ(PreferenceStore(File()).ReadInt("money"), 5);
  Preferences::Close();
  EXPECT_EQ(PreferenceStore(File()).ReadInt("money"), 6) << "closing writes what is unsaved";
}

TEST_F(PreferencesTest, DeleteAllEmptiesTheStoreAndTheFileAtTheNextFlush) {
  Preferences::Open(File());
  Preferences::WriteInt("money", 1000);
  Preferences::WriteString("SelectedColor", "#FF0000");
  ASSERT_TRUE(Preferences::Flush());

  Preferences::EraseAll();
  EXPECT_FALSE(Preferences::Has("money"));
  EXPECT_EQ(Preferences::ReadInt("money"), 0);
  EXPECT_EQ(Preferences::ReadString("SelectedColor", "#FFFFFF"), "#FFFFFF");
  // Erasing touches memory alone: a store loaded from disk still finds the old entry until the
  // flush that follows.
  EXPECT_TRUE(PreferenceStore(File()).Has("money"));

  ASSERT_TRUE(Preferences::Flush());
  Preferences::Open(File());
  EXPECT_TRUE(Preferences::Store().Entries().empty());
}

TEST_F(PreferencesTest, AbsentKeysAndOtherTypesGiveTheDefault) {
  Preferences::Open(File());
  EXPECT_FALSE(Preferences::Has("levels"));
  EXPECT_EQ(Preferences::ReadInt("levels"), 0);
  EXPECT_EQ(Preferences::ReadInt("levels", 1), 1);
  EXPECT_EQ(Preferences::ReadFloat("sound"), 0.0f);
  EXPECT_EQ(Preferences::ReadFloat("sound", 1.0f), 1.0f);
  EXPECT_EQ(Preferences::ReadString("SelectedColor"), "");
  EXPECT_EQ(Preferences::ReadString("SelectedColor", "#FFFFFF"), "#FFFFFF");

  Preferences::WriteInt("FirstRun", 1);
  EXPECT_TRUE(Preferences::Has("FirstRun"));
  // A value is not converted between types: the stored int 1 reads as the default 2.5, not as 1.0.
  EXPECT_EQ(Preferences::ReadFloat("FirstRun", 2.5f), 2.5f);
  EXPECT_EQ(Preferences::ReadString("FirstRun", "d"), "d");

  Preferences::WriteString("FirstRun", "yes");
  EXPECT_EQ(Preferences::ReadInt("FirstRun", 7), 7) << "the string replaced the int";
  ASSERT_TRUE(Preferences::Flush());
  Preferences::Open(File());
  EXPECT_EQ(Preferences::ReadString("FirstRun"), "yes");
  EXPECT_EQ(Preferences::ReadInt("FirstRun", 7), 7);
}

// Each case plants a file that cannot be used as a whole. Opening it must log one error that names
// the path, the place of the fault and the name of the kept copy, then start with an empty store
// that can be written again.
TEST_F(PreferencesTest, AnUnreadableFileIsKeptAsideAndDefaultsUsed) {
  // Its error line once described the value by recursion, at every start.
  const std::string deepVersion =
      "{\"version\": " + std::string(100000, '[') + std::string(100000, ']') + ", \"entries\": {}}";
  struct Case {
    const char* what;
    const char* text;
    const char* place;  // must appear in the error line
  };
  // The column in the deep case follows from the text: the opening part takes 12 characters and
  // its brace is level 1, so the 256th bracket, at column 12 + 256 = 268, is the first at level
  // 257. The duplicate key case is well-formed JSON that the parser alone would accept, so it has
  // to be refused by name and place.
  const Case cases[] = {
      {"broken JSON", "{\"version\": 1,\n  \"entries\": {\"money\": {\"int\": 5},}}", "line 2, column"},
      {"empty file", "", "line 1, column 1"},
      {"newer version", R"({"version": 2, "entries": {}})", "/version: expected 1, found 2"},
      {"no version", R"({"entries": {"money": {"int": 5}}})", "/version: missing"},
      {"entries not an object", R"({"version": 1, "entries": [1, 2]})", "/entries: expected an object"},
      {"not an object", "[]", "top level"},
      {"nested too deep", deepVersion.c_str(), "line 1, column 268: nested deeper than 256 levels"},
      {"a long version", R"({"version": "1111111111111111111111111111111111111111111111111", "entries": {}})",
       "found \"111111111111111111111111111111111111111..."},
      // Read as the last block alone, the money in the first was lost and the rewrite made it final.
      {"two entries blocks",
       "{\"version\": 1,\n \"entries\": {\"money\": {\"int\": 500}},\n \"entries\": {}}",
       "line 3, column 2: duplicate key \"entries\""},
  };
  for (const Case& c : cases) {
    // A fresh folder per case keeps the number of the kept copy at 1; in a shared folder it would
    // count up.
    TempFolder home;
    const std::string path = home / "preferences.json";
    ASSERT_TRUE(WriteFileAtomic(path, c.text));
    // SetUp clears the log once per test, not per case, so the count of one below needs this.
    Log::Clear();

    Preferences::Open(path);
    // An ASSERT, since taking the last log entry below needs a log that is not empty.
    ASSERT_EQ(ErrorCount(), 1) << c.what;
    const std::string& line = Log::Entries().back().text;
    EXPECT_NE(line.find(path), std::string::npos) << c.what << ": " << line;
    EXPECT_NE(line.find(c.place), std::string::npos) << c.what << ": " << line;
    EXPECT_NE(line.find(path + ".unreadable-1"), std::string::npos) << c.what << ": " << line;
    EXPECT_TRUE(Preferences::Store().Entries().empty()) << c.what;
    // The copy must match the planted text byte for byte, so that nothing is lost to someone who
    // repairs it by hand.
    EXPECT_EQ(TextOf(path + ".unreadable-1"), c.text) << c.what;

    Preferences::WriteInt("money", 7);
    // Closing flushes the new value, and does so before this case's folder is removed.
    Preferences::Close();
    EXPECT_EQ(PreferenceStore(path).ReadInt("money"), 7) << c.what << ": the next flush writes a fresh file";
  }
}

#ifndef __EMSCRIPTEN__
TEST_F(PreferencesTest, AStoreBehindALinkIsWrittenThroughItAndABrokenLinkIsKept) {
  ASSERT_TRUE(WriteFileAtomic(dir / "synced/preferences.json",
                              R"({"version": 1, "entries": {"money": {"int": 5}}})"));
  // The target is relative, so it resolves from the folder that holds the link, not from the
  // working directory.
  ASSERT_EQ(::symlink("synced/preferences.json", File().c_str()), 0);
  Preferences::Open(File());
  EXPECT_EQ(Preferences::ReadInt("money"), 5);
  Preferences::WriteInt("money", 6);
  ASSERT_TRUE(Preferences::Flush());
  // Reading the target by its own path shows that the write went through the link instead of
  // replacing it with a regular file.
  EXPECT_EQ(PreferenceStore(dir / "synced/preferences.json").ReadInt("money"), 6)
      << "the target has the new value";
  Preferences::Close();

  // A link to nothing, and one that loops: an error line, never "no store yet" and a silent
  // replacement; the link is kept and a fresh store written in its place.
  ASSERT_EQ(::unlink(File().c_str()), 0);
  ASSERT_EQ(::symlink("moved/preferences.json", File().c_str()), 0);
  // This link names itself, so following it never reaches a file.
  ASSERT_EQ(::symlink("loop", (dir / "loop").c_str()), 0);
  for (const std::string& path : {File(), dir / "loop"}) {
    SCOPED_TRACE(path);
    Log::Clear();
    Preferences::Open(path);
    ASSERT_EQ(ErrorCount(), 1);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Preferences: " + path + " is a link"));
    EXPECT_TRUE(
        Log::Contains(LogLevel::Error, "; kept the link as " + path + ".link-1, starting from defaults"));
    Preferences::WriteInt("money", 1);
    ASSERT_TRUE(Preferences::Flush());
    Preferences::Close();
    // The link has been moved to its .link-1 name, and the flush has put a regular file at the old
    // path.
    EXPECT_EQ(KindOfPath(path), PathKind::RegularFile);
    EXPECT_EQ(PreferenceStore(path).ReadInt("money"), 1);
  }
  struct stat info {};
  // lstat describes the link itself; stat would follow it to the absent target and fail.
  ASSERT_EQ(::lstat((File() + ".link-1").c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
}
#endif

TEST_F(PreferencesTest, KeptFilesAreNeverOverwritten) {
  ASSERT_TRUE(WriteFileAtomic(File(), "first broken"));
  Preferences::Open(File());
  ASSERT_TRUE(WriteFileAtomic(File(), "second broken"));
  // The name ending in 1 is taken by the first broken file, so the second must get 2 instead of
  // replacing it.
  Preferences::Open(File());

  EXPECT_EQ(ErrorCount(), 2);
  EXPECT_EQ(TextOf(File() + ".unreadable-1"), "first broken");
  EXPECT_EQ(TextOf(File() + ".unreadable-2"), "second broken");
  // With no readable entry to save, opening writes no new file; one appears at the next flush that
  // has something to write.
  EXPECT_FALSE(FileExists(File()));
}

TEST_F(PreferencesTest, BadEntriesAreSkippedAndTheRestIsKept) {
  // Two good entries among five bad ones: a string under "float", a fraction under "int",
  // 4294967296 which is 2^32 and too big for a 32-bit int, an entry with two types, and a type the
  // store does not know.
  const std::string original = R"({"version": 1, "entries": {
    "money": {"int": 5},
    "SelectedColor": {"string": "#00FF00"},
    "sound": {"float": "loud"},
    "levels": {"int": 3.5},
    "huge": {"int": 4294967296},
    "twice": {"int": 1, "float": 2},
    "a/b": {"bool": true}
  }})";
  ASSERT_TRUE(WriteFileAtomic(File(), original));
  Preferences::Open(File());

  // Places are JSON pointers, in which a slash inside a key is written ~1, so "a/b" appears as
  // a~1b. The colon after "twice" shows that the entry itself is at fault and not a member of it.
  const char* places[] = {"/entries/sound/float", "/entries/levels/int", "/entries/huge/int",
                          "/entries/twice:", "/entries/a~1b/bool"};
  for (const char* place : places) {
    EXPECT_TRUE(Log::Contains(LogLevel::Error, File() + " at " + place)) << place;
  }
  EXPECT_EQ(Preferences::ReadInt("money"), 5);
  EXPECT_EQ(Preferences::ReadString("SelectedColor"), "#00FF00");
  EXPECT_FALSE(Preferences::Has("sound"));
  // The kept copy is the whole original, good entries included, not just the ones that were
  // skipped.
  EXPECT_EQ(TextOf(File() + ".unreadable-1"), original);

  // The readable entries are on disk again at once, and load without a complaint.
  EXPECT_FALSE(Preferences::Store().Dirty());
  Log::Clear();
  // A store loaded from the rewritten file must find the same entries and log nothing, or each
  // start would complain again.
  const PreferenceStore reread(File());
  EXPECT_EQ(ErrorCount(), 0);
  EXPECT_EQ(reread.Entries(), Preferences::Store().Entries());
}

TEST_F(PreferencesTest, AFailedRewriteOfTheReadableEntriesLeavesTheFileInPlace) {
  const std::string original = R"({"version": 1, "entries": {"money": {"int": 5}, "bad": {"int": "x"}}})";
  ASSERT_TRUE(WriteFileAtomic(File(), original));
  // The number is how many bytes get written before the callback runs. A callback that returns
  // makes that one write fail; later writes are not affected.
  InterruptNextWriteForTesting(3, [] {});  // a full disk, say
  Preferences::Open(File());

  EXPECT_TRUE(Log::Contains(LogLevel::Error, "could not keep it aside"));
  EXPECT_EQ(Preferences::ReadInt("money"), 5);
  EXPECT_EQ(TextOf(File()), original);
  // Neither a partial copy nor a temporary may stay behind after the failure.
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"preferences.json"});
  Preferences::WriteInt("money", 6);
  // The original is the sole place where the bad entry still exists, so the store refuses to write
  // over it even though the new value is held in memory.
  EXPECT_FALSE(Preferences::Flush()) << "writing now would lose the unreadable entry";
  EXPECT_EQ(TextOf(File()), original);
}

TEST_F(PreferencesTest, AFailedFlushKeepsTheValuesUnsaved) {
  Preferences::Open(File());
  Preferences::WriteInt("money", 1);
  ASSERT_TRUE(Preferences::Flush());
  Preferences::WriteInt("money", 2);

  InterruptNextWriteForTesting(5, [] {});
  EXPECT_FALSE(Preferences::Flush());
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "could not write " + File()));
  // The store must stay dirty after a failure, or FlushIfDirty below would skip the retry and the
  // value 2 would be lost at exit.
  EXPECT_TRUE(Preferences::Store().Dirty());
  EXPECT_EQ(Preferences::ReadInt("money"), 2);
  EXPECT_EQ(PreferenceStore(File()).ReadInt("money"), 1);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"preferences.json"});

  // The interruption was for one write, so this retry goes through.
  EXPECT_TRUE(Preferences::FlushIfDirty());
  EXPECT_EQ(PreferenceStore(File()).ReadInt("money"), 2);

  // A file where the folder should be.
  Preferences::Open(dir / "preferences.json/inner.json");
  Preferences::WriteInt("money", 3);
  // Cleared after Open, so that the count below covers the failed flush alone.
  Log::Clear();
  EXPECT_FALSE(Preferences::Flush());
  EXPECT_EQ(ErrorCount(), 1);
  EXPECT_TRUE(Preferences::Store().Dirty());

  // Before any Open there is no file to write to.
  Preferences::Close();
  // The write is still accepted into memory without an open file; it is the flush that reports the
  // problem.
  Preferences::WriteInt("money", 4);
  EXPECT_FALSE(Preferences::Flush());
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "no preferences file is open"));
}

TEST_F(PreferencesTest, DumpListsEntriesInKeyOrder) {
  Preferences::Open(File());
  Preferences::WriteFloat("sound", 0.5f);
  Preferences::WriteInt("money", 5);
  Preferences::WriteString("SelectedColor", "#FFFFFF");
  // ordered_json compares members in sequence, while plain json sorts its keys and would hide a
  // wrong order. The order is by byte, so the capital S comes before m. 0.5 is exact in binary, so
  // the float equals the double here.
  const nlohmann::ordered_json expected = {{"SelectedColor", "#FFFFFF"}, {"money", 5}, {"sound", 0.5}};
  EXPECT_EQ(Preferences::ToJson(), expected);
}

#if GTEST_HAS_DEATH_TEST
// Adds nothing to the fixture; the suite name ending in DeathTest makes GoogleTest run these tests
// ahead of the others.
class PreferencesDeathTest : public PreferencesTest {};

TEST_F(PreferencesDeathTest, AWriteKilledHalfWayLeavesTheOldFile) {
  Preferences::Open(File());
  Preferences::WriteInt("money", 100);
  Preferences::WriteString("SelectedColor", "#123456");
  ASSERT_TRUE(Preferences::Flush());
  const std::string before = TextOf(File());

  constexpr std::size_t kWritten = 20;
  // The block runs in a child process, so its writes never reach this process's store. SIGKILL
  // cannot be caught, so no cleanup runs after the 20 bytes. If the flush returned, exit(0) would
  // end the child normally and fail the expectation.
  EXPECT_EXIT(
      {
        Preferences::WriteInt("money", 999);
        Preferences::WriteString("SelectedColor", std::string(200, 'x'));
        InterruptNextWriteForTesting(kWritten, [] { std::raise(SIGKILL); });
        Preferences::Flush();
        std::exit(0);
      },
      testing::KilledBySignal(SIGKILL), "");

  EXPECT_EQ(TextOf(File()), before);
  // The killed writer left its half-written temporary; it must not get in the way.
  const std::vector<std::string> names = dir.Names();
  ASSERT_EQ(names.size(), 2u);
  // The temporary shares the store's name as a prefix, so it lists second.
  EXPECT_EQ(names[1].rfind("preferences.json.tmp-", 0), 0u) << names[1];
  EXPECT_EQ(TextOf(dir / names[1]).size(), kWritten);

  Log::Clear();
  Preferences::Open(File());
  EXPECT_EQ(ErrorCount(), 0);
  EXPECT_EQ(Preferences::ReadInt("money"), 100);
  EXPECT_EQ(Preferences::ReadString("SelectedColor"), "#123456");
  // A changed value makes the store dirty, so the flush below really writes; by then the leftover
  // temporary must be gone too.
  Preferences::WriteInt("money", 101);
  ASSERT_TRUE(Preferences::Flush());
  EXPECT_EQ(PreferenceStore(File()).ReadInt("money"), 101);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"preferences.json"}) << "the stale temporary is gone";
}

// Opening a file with a bad entry writes to disk by itself. A kill during that first write must
// leave the original whole, so that the next open can do the entire job again.
TEST_F(PreferencesDeathTest, AKeepAsideKilledHalfWayLeavesTheOriginal) {
  const std::string original =
      R"({"version": 1, "entries": {"money": {"int": 500}, "levels": {"int": 7}, "bad": {"float": []}}})";
  ASSERT_TRUE(WriteFileAtomic(File(), original));
  EXPECT_EXIT(
      {
        InterruptNextWriteForTesting(10, [] { std::raise(SIGKILL); });
        Preferences::Open(File());
        std::exit(0);
      },
      testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(TextOf(File()), original);

  Preferences::Open(File());
  EXPECT_EQ(Preferences::ReadInt("money"), 500);
  EXPECT_EQ(Preferences::ReadInt("levels"), 7);
  EXPECT_EQ(TextOf(File() + ".unreadable-1"), original);
  EXPECT_EQ(PreferenceStore(File()).ReadInt("money"), 500);
  // The second open leaves just the rewritten store and the kept original, with no temporary from
  // the killed child.
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"preferences.json", "preferences.json.unreadable-1"}));
}
#endif

}  // namespace shamble
