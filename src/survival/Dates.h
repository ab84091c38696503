#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace shamble::survival {

// A day of the proleptic Gregorian calendar.
struct CivilDate {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31

  bool operator==(const CivilDate&) const = default;
};

bool IsValidDate(const CivilDate& date);  // years 1..9999, the month's real length, leap days
// Days since 1970-01-01 (negative before it).
std::int64_t DayNumber(const CivilDate& date);
// The UTC day a Unix time falls on.
CivilDate DateOfUnixTime(std::int64_t secondsSinceEpoch);
// "YYYY-MM-DD", and back: exactly that form of a valid date, nothing else.
std::string FormatDate(const CivilDate& date);
std::optional<CivilDate> ParseDate(std::string_view text);

}  // namespace shamble::survival
