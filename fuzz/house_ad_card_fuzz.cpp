// A house ad card's reader (data/ads/*.json) on arbitrary bytes: it must report, never crash or
// throw, and a card it returns came with no error line.
// Fuzz seeds: data/ads/*.json
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/adservice/HouseAdCard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> errors;
  const std::optional<shamble::HouseAdCard> card = shamble::ReadHouseAdCard(
      std::string_view(reinterpret_cast<const char*>(data), size), "ads/card.json", errors);
  if (card.has_value() == !errors.empty()) __builtin_trap();
  return 0;
}
