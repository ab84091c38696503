#include "survival/DailyRun.h"

#include "survival/RunRandom.h"

namespace shamble::survival {

namespace {

// "SHAMBLE\0": keeps the daily seeds apart from any seed a player types for a practice run.
constexpr std::uint64_t kDailySalt = 0x5348414D424C4500ull;

}  // namespace

std::optional<DailyPick> DailyChoice(int year, int month, int day, int arenaCount) {
  const CivilDate date{year, month, day};
  if (arenaCount <= 0 || !IsValidDate(date)) return std::nullopt;
  const auto dayNumber = static_cast<std::uint64_t>(DayNumber(date));
  DailyPick pick;
  pick.seed = MixSeed(kDailySalt ^ dayNumber);
  pick.arena = static_cast<int>(MixSeed(pick.seed) % static_cast<std::uint64_t>(arenaCount));
  return pick;
}

DailyAttempt DailyAttemptOn(const ScoreBook& book, const std::string& date) {
  // Another day, earlier or later (a clock set back), is a fresh day: the book keeps only the
  // last, and locking a player out until a wrong date comes round again would be worse.
  return book.dailyAttemptDate == date ? DailyAttempt::Practice : DailyAttempt::Scored;
}

DailyAttempt BeginDailyAttempt(ScoreBook& book, const std::string& date) {
  // Without a day to count it against, an attempt cannot be the day's scored one.
  if (!ParseDate(date)) return DailyAttempt::Practice;
  const DailyAttempt attempt = DailyAttemptOn(book, date);
  book.dailyAttemptDate = date;
  return attempt;
}

}  // namespace shamble::survival
