/*
 * Keeps the best survival runs in memory and carries them to and from a JSON file. ScoreStore
 * loads its file on construction through DecodeScoreBook, where ScoreBookReader checks the fields
 * and the book is taken whole or not at all. Insert brings a run's numbers into the range the
 * reader accepts, and Save writes what EncodeScoreBook makes of the book. A file that cannot be
 * read is kept aside before play goes on with empty tables; if that fails too, Load clears
 * mayWrite_ and Save refuses to write over it.
 */
#include "survival/ScoreTable.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "platform/core/Log.h"
#include "platform/store/Files.h"
#include "platform/store/JsonText.h"
#include "platform/store/Paths.h"
#include "survival/Dates.h"

namespace shamble::survival {

namespace {

using nlohmann::json;

// Written to each file and required exactly on reading. After a change here, files with the old
// number fail to decode and Load sets them aside, unless Book learns to read them.
constexpr int kVersion = 1;

// Makes a JSON string literal, quotes included, so control characters in a name or key appear
// escaped in the message. With the replace handler, bytes that are not UTF-8 become U+FFFD; the
// library's default handler would throw.
json::string_t Quote(std::string_view text) {
  return json(std::string(text)).dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

const char* ControlsName(RunControls controls) { return controls == RunControls::Touch ? "Touch" : "Mouse"; }

std::optional<RunControls> ControlsNamed(std::string_view name) {
  if (name == "Touch") return RunControls::Touch;
  if (name == "Mouse") return RunControls::Mouse;
  return std::nullopt;
}

// Relies on runs_ being sorted best first. The run goes before the first lower score, so it lands
// behind its equals: a 500 added to 900, 500, 300 gets index 2 and place 3. A default Placement is
// returned when the run is not kept.
Placement ScoreTable::Insert(const RunRecord& given) {
  // The reader refuses a whole file for one bad run, so nothing it would refuse goes in.
  if (!ParseDate(given.date)) {
    Log::Error("Scores: a run dated " + Quote(given.date) + " is not a day; it was not kept");
    return {};
  }
  RunRecord run = given;
  // These limits match WholeNumber and the check of seconds in Run. A NaN would also be written as
  // null, which the reader refuses.
  run.wave = std::max(run.wave, 0);
  run.kills = std::max(run.kills, 0);
  run.score = std::max<std::int64_t>(run.score, 0);
  if (!std::isfinite(run.seconds) || run.seconds < 0.0) run.seconds = 0.0;
  const auto at =
      std::find_if(runs_.begin(), runs_.end(), [&](const RunRecord& held) { return held.score < run.score; });
  const auto index = static_cast<std::size_t>(at - runs_.begin());
  // The index reaches kPlaces only when the table is full and no held run scores less. In a
  // shorter table even the lowest run is appended.
  if (index >= kPlaces) return {};
  runs_.insert(at, run);
  // The insertion made the table one longer, so this drops just the lowest run.
  if (runs_.size() > kPlaces) runs_.resize(kPlaces);
  return {static_cast<int>(index) + 1, index == 0};
}

// Reads the book's JSON value field by field; the first fault ends the reading with its place.
struct ScoreBookReader {
  // Set by Fail alone; DecodeScoreBook hands it on when Book returns false.
  std::string error;

  // `place` is empty for the file's top level.
  bool Fail(const std::string& place, const std::string& problem) {
    // The false returned below lets callers report a fault and stop in one statement.
    error = place.empty() ? problem : place + ": " + problem;
    return false;
  }

  static std::string Inside(const std::string& place, const char* key) {
    return place.empty() ? key : place + "." + key;
  }

  // The pointer leads into the parsed document and is valid only while that lives. On null the
  // fault is already recorded, so callers just return.
  const json* Field(const json& object, const char* key, const std::string& place) {
    const auto found = object.find(key);
    if (found == object.end()) {
      Fail(place, std::string("missing \"") + key + "\"");
      return nullptr;
    }
    return &*found;
  }

  // Without this check an unknown or misspelt key would be ignored, then lost at the next Save,
  // since EncodeScoreBook writes only the keys it knows.
  bool OnlyKeys(const json& object, std::initializer_list<const char*> keys, const std::string& place) {
    for (auto item = object.begin(); item != object.end(); ++item) {
      if (std::none_of(keys.begin(), keys.end(), [&](const char* key) { return item.key() == key; }))
        return Fail(place, "unknown key " + Quote(item.key()));
    }
    return true;
  }

  template <class Int>
  bool WholeNumber(const json& object, const char* key, const std::string& place, Int& out) {
    const json* value = Field(object, key, place);
    if (!value) return false;
    const std::string at = Inside(place, key);
    // The JSON parser stores integers without a minus sign as unsigned, so one that gets past this
    // branch has a minus sign. A number with a fraction or exponent, such as 5.0, is a float and
    // is refused at the end.
    if (value->is_number_unsigned()) {
      const auto number = value->get<std::uint64_t>();
      // Compared at 64 bits before the cast: for a 32-bit int, 2147483648 is refused here and not
      // wrapped to a negative number.
      if (number > static_cast<std::uint64_t>(std::numeric_limits<Int>::max()))
        return Fail(at, "out of range");
      out = static_cast<Int>(number);
      return true;
    }
    if (value->is_number_integer()) return Fail(at, "negative");
    return Fail(at, "expected a whole number, found " + SummarizeJson(*value));
  }

  bool Text(const json& object, const char* key, const std::string& place, std::string& out) {
    const json* value = Field(object, key, place);
    if (!value) return false;
    if (!value->is_string())
      return Fail(Inside(place, key), "expected a string, found " + SummarizeJson(*value));
    out = value->get<std::string>();
    return true;
  }

  bool Date(const json& object, const char* key, const std::string& place, std::string& out,
            bool mayBeEmpty) {
    // Text has already stored the string in out when the date is tested, so out may hold a bad
    // date after a failure. Only dailyAttempt may be empty; a run must name a real day.
    if (!Text(object, key, place, out)) return false;
    if ((mayBeEmpty && out.empty()) || ParseDate(out)) return true;
    return Fail(Inside(place, key), "expected a date \"YYYY-MM-DD\", found " + Quote(out));
  }

  // Fills the run as the checks pass, so it can be half filled on false; Table then drops it.
  bool Run(const json& value, const std::string& place, RunRecord& run) {
    if (!value.is_object()) return Fail(place, "expected a run (an object), found " + SummarizeJson(value));
    if (!OnlyKeys(value,
                  {"wave", "kills", "seconds", "score", "gun", "difficulty", "controls", "date", "seed"},
                  place))
      return false;
    if (!WholeNumber(value, "wave", place, run.wave) || !WholeNumber(value, "kills", place, run.kills) ||
        !WholeNumber(value, "score", place, run.score) || !WholeNumber(value, "seed", place, run.seed))
      return false;
    const json* seconds = Field(value, "seconds", place);
    if (!seconds) return false;
    // The type test must come first, because get<double>() throws on a value that is not a number.
    if (!seconds->is_number() || !std::isfinite(seconds->get<double>()) || seconds->get<double>() < 0.0)
      return Fail(place + ".seconds", "expected seconds from 0, found " + SummarizeJson(*seconds));
    run.seconds = seconds->get<double>();
    std::string name;
    if (!Text(value, "difficulty", place, name)) return false;
    const std::optional<RunDifficulty> difficulty = DifficultyNamed(name);
    if (!difficulty)
      return Fail(place + ".difficulty", "expected \"Easy\", \"Normal\" or \"Hard\", found " + Quote(name));
    run.difficulty = *difficulty;
    if (!Text(value, "controls", place, name)) return false;
    const std::optional<RunControls> controls = ControlsNamed(name);
    if (!controls) return Fail(place + ".controls", "expected \"Touch\" or \"Mouse\", found " + Quote(name));
    run.controls = *controls;
    return Text(value, "gun", place, run.gun) && Date(value, "date", place, run.date, false);
  }

  bool Table(const json& value, const std::string& place, ScoreTable& table) {
    if (!value.is_array()) return Fail(place, "expected a list of runs, found " + SummarizeJson(value));
    // A longer list is refused, not cut short, so no run is dropped silently.
    if (value.size() > ScoreTable::kPlaces) {
      return Fail(place, "holds " + std::to_string(value.size()) + " runs, more than the " +
                             std::to_string(ScoreTable::kPlaces) + " a table keeps");
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
      RunRecord run;
      if (!Run(value[i], place + "[" + std::to_string(i) + "]", run)) return false;
      table.runs_.push_back(std::move(run));
    }
    // The game writes the best first; a hand-edited order is mended, equal scores keep theirs.
    std::stable_sort(table.runs_.begin(), table.runs_.end(),
                     [](const RunRecord& a, const RunRecord& b) { return a.score > b.score; });
    return true;
  }

  // The book may be partly filled when this returns false; DecodeScoreBook then discards it.
  bool Book(const json& root, ScoreBook& book) {
    if (!root.is_object()) return Fail("", "expected an object, found " + SummarizeJson(root));
    if (!OnlyKeys(root, {"version", "arenas", "daily", "dailyAttempt"}, "")) return false;
    int version = 0;
    if (!WholeNumber(root, "version", "", version)) return false;
    if (version != kVersion) {
      return Fail("version", std::to_string(version) + ", where this game reads " + std::to_string(kVersion));
    }
    const json* arenas = Field(root, "arenas", "");
    if (!arenas) return false;
    if (!arenas->is_object()) return Fail("arenas", "expected an object, found " + SummarizeJson(*arenas));
    for (auto arena = arenas->begin(); arena != arenas->end(); ++arena) {
      // Indexing book.arenas creates the arena's table, which Table then fills; an arena with an
      // empty list still keeps its entry.
      if (!Table(arena.value(), "arenas." + Quote(arena.key()), book.arenas[arena.key()])) return false;
    }
    const json* daily = Field(root, "daily", "");
    return daily && Table(*daily, "daily", book.daily) &&
           Date(root, "dailyAttempt", "", book.dailyAttemptDate, true);
  }
};

// The ordered JSON type keeps keys in the order they are added, so the version comes first and a
// run's fields stay in the order listed here; the plain type would sort them.
std::string EncodeScoreBook(const ScoreBook& book) {
  using ordered = nlohmann::ordered_json;
  const auto table = [](const ScoreTable& runs) {
    ordered list = ordered::array();
    for (const RunRecord& run : runs.Runs()) {
      list.push_back({{"wave", run.wave},
                      {"kills", run.kills},
                      {"seconds", run.seconds},
                      {"score", run.score},
                      {"gun", run.gun},
                      {"difficulty", DifficultyName(run.difficulty)},
                      {"controls", ControlsName(run.controls)},
                      {"date", run.date},
                      {"seed", run.seed}});
    }
    return list;
  };
  ordered root = ordered::object();
  root["version"] = kVersion;
  root["arenas"] = ordered::object();
  for (const auto& [name, runs] : book.arenas) root["arenas"][name] = table(runs);
  root["daily"] = table(book.daily);
  root["dailyAttempt"] = book.dailyAttemptDate;
  // Names that are not UTF-8 cannot reach the file as they are; they are written with U+FFFD.
  return root.dump(2, ' ', false, ordered::error_handler_t::replace) + "\n";
}

// On failure, error comes from the parser for broken syntax and from the reader for wrong content.
std::optional<ScoreBook> DecodeScoreBook(std::string_view text, std::string& error) {
  const json root = ParseJsonText(text, error);
  if (root.is_discarded()) return std::nullopt;
  ScoreBookReader reader;
  ScoreBook book;
  if (!reader.Book(root, book)) {
    error = reader.error;
    return std::nullopt;
  }
  return book;
}

std::string DefaultScoresPath() { return JoinPath(StoragePaths::SettingsFolder(), "scores.json"); }

ScoreStore::ScoreStore(std::string path) : path_(std::move(path)) { Load(); }

// Each way out leaves the store usable in memory. book_ is replaced only after a complete decode,
// so a bad file never leaves some of its runs behind.
void ScoreStore::Load() {
  for (const std::string& stale : RemoveStaleTemporaries(path_)) {
    Log::Info("Scores: removed " + stale + ", left half-written by a run that was stopped");
  }
  std::string linkError;
  if (const std::optional<std::string> broken = SetAsideBrokenLink(path_, &linkError)) {
    Log::Error("Scores: " + *broken + ", starting with empty tables");
    return;
  }
  if (!linkError.empty()) {
    // The link is still in place here, so a Save could write over it.
    mayWrite_ = false;
    Log::Error("Scores: " + linkError + ", so nothing will be written over it; starting with empty tables");
    return;
  }
  // mayWrite_ is left alone here, so the first Save can create the file.
  if (!FileExists(path_)) return;  // no run finished yet
  std::string problem;
  std::optional<ScoreBook> book;
  if (const std::optional<std::string> text = ReadTextFile(path_, &problem)) {
    book = DecodeScoreBook(*text, problem);
    // Both forms of problem begin with their own separator, as the messages below append it
    // directly to the path.
    if (!book) problem = ": " + problem;
  } else {
    problem = " is unreadable (" + problem + ")";
  }
  if (book) {
    book_ = std::move(*book);
    return;
  }
  std::string moveError;
  // Once the unreadable file is kept under another name, the next Save can use path_ without
  // destroying its runs.
  if (const std::optional<std::string> aside = KeepAside(path_, "unreadable", &moveError)) {
    Log::Error("Scores: " + path_ + problem + "; kept it as " + *aside + ", starting with empty tables");
    return;
  }
  mayWrite_ = false;
  Log::Error("Scores: " + path_ + problem + "; could not keep it aside (" + moveError +
             "), so nothing will be written over it; starting with empty tables");
}

// False means this call did not store the book. book_ is unchanged, so after a failed write a
// later call can try again, but with mayWrite_ cleared each call ends here.
bool ScoreStore::Save() {
  if (!mayWrite_) {
    Log::Error("Scores: not writing " + path_ + ": it holds runs that could not be read nor kept aside");
    return false;
  }
  std::string writeError;
  if (!WriteFileAtomic(path_, EncodeScoreBook(book_), &writeError)) {
    Log::Error("Scores: could not write " + path_ + ": " + writeError + "; the runs stay in memory");
    return false;
  }
  return true;
}

}  // namespace shamble::survival
