/*
 * Pins the calendar arithmetic, the seeded daily choice and the rule of one scored attempt per
 * date. A date travels as a CivilDate, as text such as "2027-01-03" and as a day number counted
 * from 1970-01-01, and the first test checks that the three agree. The choice tests feed dates
 * into DailyChoice and compare the arena index and the seed it returns. The last test takes one
 * ScoreBook through a series of attempts in which the order of calls matters, since a scored
 * attempt changes the date held in the book.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "survival/DailyRun.h"
#include "survival/RunRandom.h"

namespace shamble::survival {
namespace {

TEST(SurvivalDailyTest, DatesAndDayNumbersAcrossLeapDaysAndYearEnds) {
  struct Row {
    CivilDate date;
    std::int64_t day;  // since 1970-01-01
    bool valid;
  };
  const Row rows[] = {
      {{1970, 1, 1}, 0, true},     {{1969, 12, 31}, -1, true},   {{2000, 2, 29}, 11016, true},
      {{2000, 3, 1}, 11017, true}, {{2027, 1, 3}, 20821, true},  {{2027, 12, 31}, 21183, true},
      {{2028, 1, 1}, 21184, true}, {{2028, 2, 29}, 21243, true}, {{2028, 3, 1}, 21244, true},
      {{2027, 2, 29}, 0, false},   {{2100, 2, 29}, 0, false},    {{2027, 4, 31}, 0, false},
      {{2027, 13, 1}, 0, false},   {{2027, 0, 10}, 0, false},    {{2027, 1, 0}, 0, false},
      {{0, 1, 1}, 0, false},       {{10000, 1, 1}, 0, false},
  };
  for (const Row& row : rows) {
    const std::string text = FormatDate(row.date);
    EXPECT_EQ(IsValidDate(row.date), row.valid) << text;
    EXPECT_EQ(ParseDate(text).has_value(), row.valid) << text;
    // Rows marked false carry a day of 0 that is not checked; the lines after this one dereference
    // ParseDate and so need a real date.
    if (!row.valid) continue;
    EXPECT_EQ(DayNumber(row.date), row.day) << text;
    EXPECT_EQ(*ParseDate(text), row.date) << text;
    // A day's seconds run from day * 86400 to that plus 86399. For 1969-12-31 these are -86400 and
    // -1, so the division has to round down: rounding towards zero would put -1 on day 0, which is
    // 1970-01-01.
    EXPECT_EQ(DateOfUnixTime(row.day * 86400), row.date) << text;
    EXPECT_EQ(DateOfUnixTime(row.day * 86400 + 86399), row.date) << text << ", the day's last second";
  }
  EXPECT_EQ(FormatDate({2028, 2, 29}), "2028-02-29");
  // Fields have fixed widths and hold digits only. "2027-01-3 " and "+027-01-03" have the right
  // ten characters, so a length check alone, or a number reader that accepts signs and blanks,
  // would let them in.
  for (const char* text : {"2027-1-03", "2027-01-3 ", "2027/01/03", "+027-01-03", "2027-01-0x", ""}) {
    EXPECT_FALSE(ParseDate(text)) << text;
  }
  // Every day of four centuries comes back from its number.
  for (std::int64_t day = DayNumber({1900, 1, 1}); day < DayNumber({2300, 1, 1}); ++day) {
    // The range includes 1900, 2100 and 2200, which have no 29 February, and 2000, which has one.
    // ASSERT stops at the first bad day instead of reporting each of the thousands after it.
    const CivilDate date = DateOfUnixTime(day * 86400);
    ASSERT_TRUE(IsValidDate(date)) << day;
    ASSERT_EQ(DayNumber(date), day) << FormatDate(date);
  }
}

// The daily run is the same for everybody on a day: these values are what every copy of the
// game chooses, and changing them changes every player's daily run.
TEST(SurvivalDailyTest, TheDailyChoiceIsAStableFunctionOfTheDate) {
  struct Row {
    CivilDate date;
    int arena;  // of 3
    std::uint64_t seed;
  };
  const Row rows[] = {
      {{2027, 1, 3}, 0, 9032950885358769409ull},  {{2027, 12, 31}, 1, 14671340402728179944ull},
      {{2028, 1, 1}, 1, 14565668640015032736ull}, {{2028, 2, 29}, 0, 4690392910034196792ull},
      {{2028, 3, 1}, 2, 4956223357054226655ull},
  };
  for (const Row& row : rows) {
    const std::optional<DailyPick> pick = DailyChoice(row.date.year, row.date.month, row.date.day, 3);
    ASSERT_TRUE(pick) << FormatDate(row.date);
    EXPECT_EQ(pick->arena, row.arena) << FormatDate(row.date);
    EXPECT_EQ(pick->seed, row.seed) << FormatDate(row.date);
  }
  EXPECT_FALSE(DailyChoice(2027, 2, 29, 3));
  // The hash is SplitMix64's, whose first output from 0 is known.
  EXPECT_EQ(RunRandom(0).Next(), 0xE220A8397B1DCDAFull);
  // With no arena there is nothing to index, so a count of zero or less gives no pick at all.
  EXPECT_FALSE(DailyChoice(2027, 1, 3, 0));
  EXPECT_FALSE(DailyChoice(2027, 1, 3, -2));
  EXPECT_EQ(DailyChoice(2027, 1, 3, 1)->arena, 0);
  // The seed does not depend on the number of arenas: adding one can move a day's run to another
  // arena but leaves its seed alone.
  EXPECT_EQ(DailyChoice(2027, 1, 3, 1)->seed, DailyChoice(2027, 1, 3, 5)->seed);
}

TEST(SurvivalDailyTest, EveryDayHasItsOwnSeedAndEveryArenaItsDays) {
  std::set<std::uint64_t> seeds;
  int perArena[3] = {};
  const std::int64_t first = DayNumber({2027, 1, 1});
  for (std::int64_t day = first; day < first + 365; ++day) {
    const CivilDate date = DateOfUnixTime(day * 86400);
    const DailyPick pick = *DailyChoice(date.year, date.month, date.day, 3);
    seeds.insert(pick.seed);
    ASSERT_GE(pick.arena, 0);
    ASSERT_LT(pick.arena, 3);
    ++perArena[pick.arena];
  }
  // A set drops duplicates, so 365 entries mean that no two days of 2027 share a seed.
  EXPECT_EQ(seeds.size(), 365u);
  // An even split would be about 122 days each; the bound of 90 leaves room for chance.
  for (int count : perArena) EXPECT_GT(count, 90) << "an arena the daily run hardly ever picks";
}

TEST(SurvivalDailyTest, TheFirstAttemptOfADayIsScoredAndTheRestPractice) {
  ScoreBook book;
  EXPECT_EQ(DailyAttemptOn(book, "2027-01-03"), DailyAttempt::Scored);
  // DailyAttemptOn only looks, so the date is still Scored here. BeginDailyAttempt records it,
  // which turns the next call for the same date into Practice.
  EXPECT_EQ(BeginDailyAttempt(book, "2027-01-03"), DailyAttempt::Scored);
  EXPECT_EQ(book.dailyAttemptDate, "2027-01-03");
  EXPECT_EQ(BeginDailyAttempt(book, "2027-01-03"), DailyAttempt::Practice);
  EXPECT_EQ(DailyAttemptOn(book, "2027-01-03"), DailyAttempt::Practice);
  EXPECT_EQ(BeginDailyAttempt(book, "2027-01-04"), DailyAttempt::Scored);
  EXPECT_EQ(BeginDailyAttempt(book, "2027-01-04"), DailyAttempt::Practice);
  // Neither text is a date, so both get Practice and the stored date stays. Storing one of them
  // would forget that 2027-01-04 had been used.
  EXPECT_EQ(BeginDailyAttempt(book, "2027-02-30"), DailyAttempt::Practice);
  EXPECT_EQ(BeginDailyAttempt(book, ""), DailyAttempt::Practice);
  EXPECT_EQ(book.dailyAttemptDate, "2027-01-04") << "a day that does not exist is never recorded";
  // The day's attempt is in the file, so a restart of the game does not give another.
  std::string error;
  const std::optional<ScoreBook> read = DecodeScoreBook(EncodeScoreBook(book), error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(DailyAttemptOn(*read, "2027-01-04"), DailyAttempt::Practice);
  EXPECT_EQ(DailyAttemptOn(*read, "2027-01-05"), DailyAttempt::Scored);
}

}  // namespace
}  // namespace shamble::survival
