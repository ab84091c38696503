#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "survival/Dates.h"
#include "survival/ScoreTable.h"

namespace shamble::survival {

struct DailyPick {
  int arena = 0;  // index into the game's list of arenas
  std::uint64_t seed = 0;
};

// The day's arena and seed from its UTC date alone, so every player meets the same run that day
// (docs/survival.md). Nothing for a date that does not exist or for no arenas.
std::optional<DailyPick> DailyChoice(int year, int month, int day, int arenaCount);

// The first daily run started on a UTC day is scored, later ones that day are practice. The
// attempt counts from its start, so quitting a bad start does not buy another.
enum class DailyAttempt { Scored, Practice };
DailyAttempt DailyAttemptOn(const ScoreBook& book, const std::string& date);
// Marks `date`'s attempt as taken (the caller saves the book before the run begins) and says
// what the run that begins now is. A `date` that is not a "YYYY-MM-DD" day makes practice.
DailyAttempt BeginDailyAttempt(ScoreBook& book, const std::string& date);

}  // namespace shamble::survival
