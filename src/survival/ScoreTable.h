#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "survival/RunScore.h"

namespace shamble::survival {

// The control mode a run was played in, stored as "Touch" or "Mouse".
enum class RunControls { Touch, Mouse };
const char* ControlsName(RunControls controls);
std::optional<RunControls> ControlsNamed(std::string_view name);

// One finished run as the table keeps it.
struct RunRecord {
  std::int32_t wave = 0;  // the wave reached
  std::int32_t kills = 0;
  double seconds = 0.0;  // time survived
  std::int64_t score = 0;
  std::string gun;
  RunDifficulty difficulty = RunDifficulty::Normal;
  RunControls controls = RunControls::Mouse;
  std::string date;  // the UTC day it was played, "YYYY-MM-DD"
  std::uint64_t seed = 0;

  bool operator==(const RunRecord&) const = default;
};

struct Placement {
  int place = 0;         // 1..10, or 0 when the run did not make the table
  bool newBest = false;  // it took the first place from nobody or from a lower score
};

// The ten best runs, best first; runs of equal score in the order they were played.
class ScoreTable {
 public:
  static constexpr std::size_t kPlaces = 10;

  // Places `run` below every run that scored as much or more, so the earlier of two equal runs
  // stays ahead; an eleventh run drops the lowest. Negative counts and seconds that are not a
  // time are kept as 0; a run whose date is not a "YYYY-MM-DD" day is refused with an error line.
  Placement Insert(const RunRecord& run);
  const std::vector<RunRecord>& Runs() const { return runs_; }
  bool operator==(const ScoreTable&) const = default;

 private:
  friend struct ScoreBookReader;
  std::vector<RunRecord> runs_;
};

// Everything "scores.json" holds: a table per arena (by the arena's name), the daily run's
// table, and the UTC day of the last scored daily attempt.
struct ScoreBook {
  std::map<std::string, ScoreTable, std::less<>> arenas;
  ScoreTable daily;
  std::string dailyAttemptDate;  // "YYYY-MM-DD", empty before the first

  bool operator==(const ScoreBook&) const = default;
};

// The file's text (docs/survival.md), and back. The reader never throws: broken text gives
// nothing and `error` the place ("line 3, column 5: ..." or "arenas.\"Yard\"[2].kills: ...").
std::string EncodeScoreBook(const ScoreBook& book);
std::optional<ScoreBook> DecodeScoreBook(std::string_view text, std::string& error);

// "scores.json" in the folder of the preferences file.
std::string DefaultScoresPath();

// The score book on disk, kept as the preferences are: a missing file is an empty book; a
// damaged one is reported in one error line, kept aside as "<path>.unreadable-N" and the book
// starts empty; a write replaces the file whole or not at all.
class ScoreStore {
 public:
  explicit ScoreStore(std::string path);

  const std::string& Path() const { return path_; }
  ScoreBook& Book() { return book_; }
  const ScoreBook& Book() const { return book_; }

  // Writes the whole book now. On failure an error line is logged, the file on disk stays as
  // it was and the book stays in memory.
  bool Save();

 private:
  void Load();

  std::string path_;
  ScoreBook book_;
  // False while the file on disk holds runs we could not read nor move aside: writing would lose them.
  bool mayWrite_ = true;
};

}  // namespace shamble::survival
