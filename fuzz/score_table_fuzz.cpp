// Any bytes through the score table's reader: it must answer with a book or one error line,
// never crash, hang or read out of bounds; what it accepts must be written and read back
// unchanged (the game rewrites the file after every run).
// Fuzz seeds: fuzz/seeds/score_table/*.json
// Fuzz sources: src/survival/ScoreTable.cpp src/survival/Dates.cpp src/survival/RunScore.cpp

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "survival/ScoreTable.h"

using namespace shamble;
using namespace shamble::survival;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Input input;
  std::string error;
  const std::optional<ScoreBook> read = DecodeScoreBook(fuzz::Bytes(data, size), error);
  if (!read) {
    if (error.empty() || error.find('\n') != std::string::npos) std::abort();  // one line, saying where
    return 0;
  }
  for (const auto& [name, table] : read->arenas) {
    if (table.Runs().size() > ScoreTable::kPlaces) std::abort();
  }
  const std::string written = EncodeScoreBook(*read);
  const std::optional<ScoreBook> again = DecodeScoreBook(written, error);
  if (!again || !(*again == *read) || EncodeScoreBook(*again) != written) {
    std::fprintf(stderr, "the written book does not read back the same:\n%s\n", written.c_str());
    std::abort();
  }
  return 0;
}
