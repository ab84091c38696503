// The preferences file: decoded, and what decodes is encoded and decoded again to the same
// entries (the store writes exactly this on every flush).
// Fuzz seeds: fuzz/seeds/preferences/*.json

#include <cmath>
#include <cstdio>

#include "FuzzSupport.h"
#include "platform/store/PreferencesFormat.h"

using namespace shamble;

namespace {

// Walks both stores in step, so equal entries must also come in the same order. The size check
// comes first because the loop tests only the left iterator for its end.
bool Same(const PreferenceEntries& a, const PreferenceEntries& b) {
  if (a.size() != b.size()) return false;
  for (auto left = a.begin(), right = b.begin(); left != a.end(); ++left, ++right) {
    // Comparing the index first makes a value that changed type a difference, even if it looks the
    // same.
    if (left->first != right->first || left->second.index() != right->second.index()) return false;
    const float* x = std::get_if<float>(&left->second);
    const float* y = std::get_if<float>(&right->second);
    // The indexes match here, so if x is set, y is too. NaN never equals itself, so two NaNs are
    // accepted explicitly.
    if (x ? !(*x == *y || (std::isnan(*x) && std::isnan(*y))) : left->second != right->second) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Input input;
  const DecodedPreferences decoded = DecodePreferences(fuzz::Bytes(data, size));
  Log::Write(LogLevel::Error, decoded.fileError);
  for (const std::string& problem : decoded.entryErrors) Log::Write(LogLevel::Error, problem);
  const std::string encoded = EncodePreferences(decoded.entries);
  const DecodedPreferences again = DecodePreferences(encoded);
  // The first decode may report problems, as its input is arbitrary; the second reads our own
  // output and must report none.
  if (!again.fileError.empty() || !again.entryErrors.empty() || !Same(again.entries, decoded.entries)) {
    std::fprintf(stderr, "the encoded store does not decode to the same entries:\n%s\n", encoded.c_str());
    std::abort();
  }
  return 0;
}
